#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The randrange developers
# SPDX-License-Identifier: MIT
# Runs the lint target lint-NAME, whose tool comes from the Debian package of its name.
#   usage: lint.sh TOOL   (the check's own name is lint-NAME)
# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$(dirname "$0")/lib.sh"
need "$1"
# What the linters read is built first, with the tree held; their runs write only their own.
build_lock
"$CMAKE" --build "$BUILD" --parallel "$(nproc)" >/dev/null
build_done
exec "$CMAKE" --build "$BUILD" --target "$CHECK" --parallel "$(nproc)"
