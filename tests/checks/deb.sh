# SPDX-FileCopyrightText: 2026 The randrange developers
# SPDX-License-Identifier: MIT
# Checks the .deb: its files, fields, description, copyright, program and lintian.
need dpkg-deb:dpkg lintian readelf:binutils
deb=$(package DEB "$TMPDIR")
[[ -f $deb ]] || fail "cpack named no .deb"
dpkg-deb -x "$deb" "$TMPDIR/deb"
"$CMAKE" --install "$BUILD" --prefix "$TMPDIR/usr" >/dev/null
installed=$(cd "$TMPDIR" && find usr -type f | sort)
shipped=$(cd "$TMPDIR/deb" && find usr -type f ! -path 'usr/share/lintian/*' | sed 's/\.gz$//' |
	sort)
[[ $shipped == "$installed" ]] ||
	fail "$deb does not ship what the install lays out:" \
		"$(diff <(echo "$installed") <(echo "$shipped"))"
copyright=$TMPDIR/deb/usr/share/doc/randrange/copyright
format=https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
grep -qx "Format: $format" "$copyright" || fail "the copyright file is not machine-readable"
copyright_names "$TMPDIR/deb"
grep -q "/usr/share/common-licenses/GPL-3'" "$copyright" ||
	fail "the .deb's copyright file does not point to the GPL's text"
claims_hold "$(dpkg-deb -f "$deb" Description)"
[[ $(dpkg-deb -f "$deb" Section) == utils ]] || fail "$deb is not in section utils"
static_using=$(dpkg-deb -f "$deb" Static-Built-Using) built_using=$(dpkg-deb -f "$deb" Built-Using)
if [[ $LINKED != dynamic ]]; then
	[[ $static_using =~ ^(musl|glibc)\ \(=\ [^\)]+\)$ ]] ||
		fail "$deb: Static-Built-Using is '$static_using'"
	[[ $LIBC != glibc || $built_using == "$static_using" ]] ||
		fail "$deb: Built-Using is '$built_using'"
	[[ $LIBC == glibc || -z $built_using ]] || fail "$deb: Built-Using '$built_using' for $LIBC"
	bash "$(dirname "$0")/lib.sh" elf.sh "$TMPDIR/deb/usr/bin/randrange" static
fi
[[ $("$TMPDIR/deb/usr/bin/randrange" 0 1) == "random 0" ]] ||
	fail "the packaged program does not run"
bash "$(dirname "$0")/package-lint.sh" "$deb" || fail "lintian finds the above in $deb"
