#!/usr/bin/env bash
# Checks that BUILDING.md's Architectures table says what cmake/architectures.txt says, and that
# every architecture but the build machine's has a cross preset of its name and no other does.
# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$(dirname "$0")/lib.sh"
# shellcheck source=cmake/architectures.sh
source "$SRC/cmake/architectures.sh"
mapfile -t names < <(grep -Eo '^[a-z0-9]+' "$arch_table")
# The Debian releases, in the order the table first names them.
codenames=()
for name in "${names[@]}"; do
	arch_row "$name"
	for r in ${releases//,/ }; do
		[[ " ${codenames[*]} " == *" $r "* ]] || codenames+=("$r")
	done
done
# shellcheck disable=SC2016 # the backticks of Markdown
code='`uname -m`'
row() {
	printf '| %s ' "$@"
	echo '|'
}
expected=$(
	row Debian "$code" tarball RPM "${codenames[@]}" 'suite runs on'
	printf '|---%.0s' {1..5} "${codenames[@]}"
	echo '|'
	for name in "${names[@]}"; do
		arch_row "$name"
		has=()
		for r in "${codenames[@]}"; do
			if [[ ,$releases, == *,$r,* ]]; then has+=(yes); else has+=(''); fi
		done
		where='the build machine'
		[[ $kernel == - ]] || where="\`$kernel\`, \`${machine[*]}\`"
		row "$name" "${uname//,/, }" "$musl" "${rpm#-}" "${has[@]}" "$where"
	done
)
actual=$(sed -n "/^| Debian | $code/,/^\$/p" "$SRC/BUILDING.md")
[[ $actual == "$expected" ]] ||
	fail "BUILDING.md's Architectures table is not cmake/architectures.txt's; it would read:"$'\n'"$expected"$'\n'"$(diff <(echo "$expected") <(echo "$actual"))"

presets=$(grep -Eo '"RANDRANGE_ARCH": "[^"]*"' "$SRC/CMakePresets.json" | cut -d'"' -f4 | sort -u)
crossed=$(for name in "${names[@]}"; do arch_row "$name" && [[ $kernel == - ]] || echo "$name"; done | sort)
[[ $presets == "$crossed" ]] ||
	fail "the cross presets' architectures are not the table's: $(diff <(echo "$crossed") <(echo "$presets"))"
