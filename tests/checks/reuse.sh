# SPDX-FileCopyrightText: 2026 The randrange developers
# SPDX-License-Identifier: MIT
# Checks every file's copyright and licence with reuse lint.
need_checkout
need reuse
reuse --root "$SRC" lint
