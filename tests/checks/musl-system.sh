# SPDX-FileCopyrightText: 2026 The randrange developers
# SPDX-License-Identifier: MIT
# Checks a build whose compiler's own C library is musl: musl, its licence, no glibc fortifying.
need g++ musl-gcc:musl-tools
printf '#!/bin/sh\nREALGCC=g++ exec musl-gcc "$@"\n' >"$TMPDIR/musl-g++"
chmod +x "$TMPDIR/musl-g++"
# Without a packager's flags, which may fortify themselves: the claim is what the build adds.
CXXFLAGS='' CXX=$TMPDIR/musl-g++ "$CMAKE" -S "$SRC" -B "$TMPDIR/b" -DRANDRANGE_MUSL=OFF \
	-DBUILD_TESTING=OFF \
	-DCMAKE_EXPORT_COMPILE_COMMANDS=ON >/dev/null
grep -qx 'RANDRANGE_LIBC:INTERNAL=musl' "$TMPDIR/b/CMakeCache.txt" ||
	fail "a musl system's C library is not called musl"
grep -q 'linked statically against musl' "$TMPDIR/b/copyright" ||
	fail "the copyright file does not name musl"
! grep -q 'GNU C Library' "$TMPDIR/b/copyright" || fail "the copyright file names the GNU C Library"
! grep -q '_FORTIFY_SOURCE' "$TMPDIR/b/compile_commands.json" ||
	fail "glibc's fortification asked of musl"
