#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The randrange developers
# SPDX-License-Identifier: MIT
# Checks that the documents and CI agree on what is installed and where it runs: BUILDING.md's
# Prerequisites table installs what .ci/run does, the README's apt line nothing but what the
# table's build and tests rows do (and git and ca-certificates, for a clone); and every list of
# Debian releases in the documents names the releases of cmake/architectures.txt, as Debian's
# distro-info-data numbers them.
# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$(dirname "$0")/lib.sh"
# shellcheck source=cmake/architectures.sh
source "$SRC/cmake/architectures.sh"
words() { tr -s '[:blank:]' '\n' | grep -v '^$' | sort -u; }
# shellcheck disable=SC2016 # the backticks of Markdown
table=$(sed -n 's/^| \([^|]*\) | `sudo apt-get install -y \([^`]*\)` |$/\1:\2/p' "$SRC/BUILDING.md")
[[ -n $table ]] || fail "BUILDING.md has no Prerequisites table"
# What .ci/run installs by name: its list, and what a step adds that is not an architecture's.
ci=$( (sed -n '/^packages=(/,/)/p' "$SRC/.ci/run" | sed 's/^packages=(//; s/)$//'
	grep -o 'packages+=([^$)]*)' "$SRC/.ci/run" | sed 's/^packages+=(//; s/)$//') | words)
[[ $(cut -d: -f2 <<<"$table" | words) == "$ci" ]] ||
	fail "BUILDING.md's Prerequisites and .ci/run install different packages: $(diff <(cut -d: -f2 <<<"$table" | words) <(echo "$ci"))"
readme=$(sed -n 's/^sudo apt-get update && sudo apt-get install -y //p' "$SRC/README.md" | words)
basics=$( (grep -E '^(build|tests):' <<<"$table" | cut -d: -f2; echo git ca-certificates) | words)
[[ -n $readme && $readme == "$basics" ]] ||
	fail "the README's apt line installs '$readme', not the table's build and tests rows: $basics"

distro=/usr/share/distro-info/debian.csv
[[ -f $distro ]] || skip "no $distro (Debian package distro-info-data)"
releases=$(while read -r name _; do
	if [[ -n $name && $name != '#'* ]] && arch_row "$name"; then tr ',' '\n' <<<"$releases"; fi
done <"$arch_table" | sort -u)
numbers=$(while IFS=, read -r version _ series _; do
	if grep -qx "$series" <<<"$releases"; then echo "$version"; fi
done <"$distro" | sort -n)
[[ $(wc -l <<<"$numbers") == $(wc -l <<<"$releases") ]] || fail "$distro does not number every release of the table: $releases"
for doc in README.md BUILDING.md HACKING.md; do
	while read -r list; do
		[[ -z $list || $(grep -o '[0-9]\+' <<<"$list" | sort -n) == "$numbers" ]] ||
			fail "$doc names $list, not the table's releases, Debian $(paste -sd' ' <<<"$numbers")"
	done < <(tr '\n' ' ' <"$SRC/$doc" | grep -oE 'Debian [0-9]+(, [0-9]+)*,? (or|and) [0-9]+')
done
