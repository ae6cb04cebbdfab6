# SPDX-FileCopyrightText: 2026 The randrange developers
# SPDX-License-Identifier: MIT
# Checks that a debug build outside the tree records no path of this machine.
need readelf:binutils strings:binutils
"$CMAKE" -S "$SRC" -B "$TMPDIR/debug" -DCMAKE_BUILD_TYPE=Debug -DBUILD_TESTING=OFF >/dev/null
"$CMAKE" --build "$TMPDIR/debug" >/dev/null
[[ $(readelf -SW "$TMPDIR/debug/randrange") == *debug_info* ]] ||
	fail "the debug build has no debug information"
leaked=$(strings -a "$TMPDIR/debug/randrange" | grep -e "$TMPDIR" -e "$SRC") || true
[[ -z $leaked ]] || fail "the debug build holds a build path: $leaked"
