# SPDX-FileCopyrightText: 2026 The randrange developers
# SPDX-License-Identifier: MIT
# Checks how configure finds musl through the table (musl's names for a row's target and folder)
# from the triplet the compiler names, or none, and names the C library anew on another linkage.
# shellcheck source=cmake/architectures.sh
source "$SRC/cmake/architectures.sh"
need g++ dpkg
arch_row "$(dpkg --print-architecture)" ||
	skip "cmake/architectures.txt has no $(dpkg --print-architecture)"
# shellcheck disable=SC2154 # arch_row sets musldir
stdio=/usr/include/$musldir/stdio.h
[[ -f $stdio ]] || skip "no $stdio (Debian package musl-dev)"
# Configures in $2 with a compiler whose -print-multiarch answers $1.
answering() {
	# shellcheck disable=SC2016 # $a and $@ are the wrapper's own
	printf '#!/bin/sh\nfor a; do [ "$a" = -print-multiarch ] && { echo %s; exit 0; }; done\n' \
		"$1" >"$TMPDIR/c++"
	echo 'exec g++ "$@"' >>"$TMPDIR/c++"
	chmod +x "$TMPDIR/c++"
	CXX=$TMPDIR/c++ "$CMAKE" -S "$SRC" -B "$2" -DBUILD_TESTING=OFF
}
answering '' "$TMPDIR/silent" >/dev/null
grep -qx 'RANDRANGE_LINKED:INTERNAL=musl' "$TMPDIR/silent/CMakeCache.txt" ||
	fail "no triplet from the compiler: musl not found"
for turn in OFF:static:glibc ON:musl:musl; do
	IFS=: read -r on linked libc <<<"$turn"
	"$CMAKE" -S "$SRC" -B "$TMPDIR/silent" -DRANDRANGE_MUSL="$on" >/dev/null
	said=$(grep '^RANDRANGE_LI[A-Z]*:' "$TMPDIR/silent/CMakeCache.txt" | sort | paste -sd' ')
	[[ $said == "RANDRANGE_LIBC:INTERNAL=$libc RANDRANGE_LINKED:INTERNAL=$linked" ]] ||
		fail "configured again with RANDRANGE_MUSL=$on: $said"
done
for case in \
	"x86_64-w64-mingw32:the compiler names no Linux multiarch triplet ('x86_64-w64-mingw32')" \
	"sparc64-linux-gnu:cmake/architectures.txt has no architecture 'sparc64-linux-gnu'"; do
	said=$(answering "${case%%:*}" "$TMPDIR/${case%%:*}")
	[[ $said == *"randrange: ${case#*:}"* ]] ||
		fail "configure with ${case%%:*} did not say '${case#*:}': $said"
	grep -qx 'RANDRANGE_LINKED:INTERNAL=static' "$TMPDIR/${case%%:*}/CMakeCache.txt" ||
		fail "${case%%:*}: not a static-pie of the system's C library"
	! grep -q '^RANDRANGE_MUSL_INCLUDE:PATH=/' "$TMPDIR/${case%%:*}/CMakeCache.txt" ||
		fail "${case%%:*}: musl's headers cached"
done
# i386's musl is in i386-linux-musl, where only the table's row leads.
said=$(answering i386-linux-gnu "$TMPDIR/i386") || true
[[ $said == *"not found in /usr/include/i386-linux-musl "* ]] ||
	grep -qx 'RANDRANGE_MUSL_INCLUDE:PATH=/usr/include/i386-linux-musl' \
		"$TMPDIR/i386/CMakeCache.txt" ||
	fail "a compiler of i386-linux-gnu did not look for musl in /usr/include/i386-linux-musl:" \
		"$said"
# musl's own names for targets of the table, and the folders of Debian's musl-dev for them.
for pin in amd64:x86_64-linux-musl:x86_64-linux-musl i386:i686-linux-musl:i386-linux-musl \
	armhf:arm-linux-musleabihf:arm-linux-musleabihf \
	mips64el:mips64el-linux-musl:mips64el-linux-musl; do
	arch_row "${pin%%:*}" || continue
	[[ ${pin#*:} == "$musl:$musldir" ]] ||
		fail "${pin%%:*}: the table's reader names musl's target $musl and folder $musldir"
done
