# SPDX-FileCopyrightText: 2026 The randrange developers
# SPDX-License-Identifier: MIT
# Checks the manual page with mandoc's linter.
need mandoc
lint=$(mandoc -Tlint -Wwarning "$SRC/doc/randrange.1" 2>&1) || true
[[ -z $lint ]] || fail "mandoc: $lint"
