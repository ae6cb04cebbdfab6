# SPDX-FileCopyrightText: 2026 The randrange developers
# SPDX-License-Identifier: MIT
# Checks that a dynamic 32-bit build prints the right line in 2040, under qemu-user $1 (sysroot $2).
need "$1:qemu-user" c++:g++
emulator=("$1" -L "$2")
"$CMAKE" -S "$SRC" -B "$TMPDIR/b" ${TOOLCHAIN:+--toolchain "$TOOLCHAIN"} \
	${ARCH:+"-DRANDRANGE_ARCH=$ARCH"} -DRANDRANGE_STATIC=OFF >/dev/null
"$CMAKE" --build "$TMPDIR/b" --target randrange oracle >/dev/null
c++ -std=c++17 -O2 -o "$TMPDIR/testclock" "$SRC/tests/testclock.cpp"
t=$(date -ud '2040-01-01 00:00:00' +%s)
draw=$("${emulator[@]}" "$TMPDIR/b/tests/oracle" "$t" 1 1)
[[ $draw =~ ^[0-9]+$ ]] || fail "the oracle printed '$draw' for second $t"
got=$("$TMPDIR/testclock" at "$t" "${emulator[@]}" "$TMPDIR/b/randrange" 0 1000000)
[[ $got == "random $((draw % 1000000))" ]] ||
	fail "at 2040 it printed '$got', not 'random $((draw % 1000000))'"
echo "at 2040 UTC: $got"
