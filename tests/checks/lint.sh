# SPDX-FileCopyrightText: 2026 The randrange developers
# SPDX-License-Identifier: MIT
# Builds the lint target named as the check, which runs TOOL (Debian's package of its name).
need "$1"
build_lock
"$CMAKE" --build "$BUILD" --parallel "$(nproc)" >/dev/null
build_done
"$CMAKE" --build "$BUILD" --target "$CHECK" --parallel "$(nproc)"
