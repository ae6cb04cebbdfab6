# SPDX-FileCopyrightText: 2026 The randrange developers
# SPDX-License-Identifier: MIT
# Checks the README's lines a user copies as they stand: its apt line is .ci/packages' build and
# tests rows (and git, ca-certificates), its Debian releases the table's; and it names no version.
distro=/usr/share/distro-info/debian.csv
[[ -f $distro ]] || lacking+=("$distro (Debian package distro-info-data)")
need awk
readme=$SRC/README.md
words() { tr -s '[:blank:]' '\n' | grep -v '^$' | sort -u; }
said=$(sed -n 's/^sudo apt-get update && sudo apt-get install -y //p' "$readme" | words)
rows=$( (awk '!/^#/ && ($2 == "build" || $2 == "tests") { print $1 }' "$SRC/.ci/packages"
	echo git ca-certificates) | words)
[[ -n $said && $said == "$rows" ]] ||
	fail "the README's apt line installs '$said', not .ci/packages' build and tests rows: $rows"
numbers=$(bash "$SRC/.ci/debian" --list | awk '{ print $2 }' | sort -n)
! grep -qx '' <<<"$numbers" || fail "$distro does not number every release of the table"
lists=$(tr '\n' ' ' <"$readme" | grep -oE 'Debian [0-9]+(, [0-9]+)*,? (or|and) [0-9]+') ||
	fail "the README names no Debian releases"
while read -r list; do
	[[ $(grep -o '[0-9]\+' <<<"$list" | sort -n) == "$numbers" ]] ||
		fail "the README names $list, not the table's releases," \
			"Debian $(paste -sd' ' <<<"$numbers")"
done <<<"$lists"
named=$(grep -noE "randrange[-_ ][0-9]+\.[0-9]+(\.[0-9]+)?" "$readme") || true
[[ -z $named ]] || fail "the README names a version: $named"
