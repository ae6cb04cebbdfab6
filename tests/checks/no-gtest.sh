# SPDX-FileCopyrightText: 2026 The randrange developers
# SPDX-License-Identifier: MIT
# Checks that without GoogleTest the build says the tests are skipped, and the program builds.
said=$("$CMAKE" -S "$SRC" -B "$TMPDIR/b" -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON)
[[ $said == *"tests skipped"* ]] ||
	fail "configure without GoogleTest did not say the tests are skipped"
"$CMAKE" --build "$TMPDIR/b" --target randrange >/dev/null
[[ $("$TMPDIR/b/randrange" 0 1) == "random 0" ]] || fail "the build without GoogleTest does not run"
