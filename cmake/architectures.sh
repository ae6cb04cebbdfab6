# SPDX-FileCopyrightText: 2026 The randrange developers
# SPDX-License-Identifier: MIT
# The one reader of architectures.txt beside it. Sourced by the scripts; run by CMake as
#   bash architectures.sh COLUMN VALUE
# which prints the first row whose COLUMN is VALUE as COLUMN=FIELD lines, or fails.
arch_table=$(dirname "${BASH_SOURCE[0]}")/architectures.txt
arch_columns=(arch gnu multiarch uname rpm releases elf kernel console emulator qemu)
# Sets the fields of the first row whose column $1 is $2, each a variable named as its column,
# machine an array of the rest of its words. read, without -r, joins a row's lines. musl and
# musldir, the target as musl names it and the folder of Debian's musl, take musl for gnu in gnu
# and multiarch (MIPS's 64-bit ABI is musl's default, which it leaves unnamed).
arch_find() {
	local rest
	[[ " ${arch_columns[*]} " == *" $1 "* ]] ||
		{ echo "architectures.sh: no column '$1'" >&2; return 2; }
	# shellcheck disable=SC2034,SC2162 # the fields are for the caller, in arch_columns' order
	while read arch gnu multiarch uname rpm releases elf kernel console emulator qemu rest; do
		[[ -n $arch && $arch != '#'* && ${!1} == "$2" ]] || continue
		musl=${gnu/-gnuabi64/-gnu} musldir=${multiarch/-gnuabi64/-gnu}
		musl=${musl/-gnu/-musl} musldir=${musldir/-gnu/-musl}
		read -ra machine <<<"$rest"
		((${#machine[@]})) ||
			{ echo "architectures.txt: $arch's row lacks columns" >&2; return 2; }
		return 0
	done <"$arch_table"
	return 1
}
arch_row() { arch_find arch "$1"; }
# Prints the architectures of Debian release $1, a codename (given "", all), in the table's order.
arch_names() {
	local name
	# shellcheck disable=SC2154,SC2162 # arch_find sets releases; read joins a row's lines
	while read name _; do
		[[ -n $name && $name != '#'* ]] && arch_row "$name" &&
			[[ ,$releases, == *,"${1:-$releases}",* ]] && echo "$name"
	done <"$arch_table"
	return 0
}
# The codename of the Debian release that this machine runs: testing has no version number.
debian_release() {
	(. /etc/os-release && echo "${VERSION_CODENAME-}")
}
if [[ ${BASH_SOURCE[0]} == "$0" ]]; then
	set -eu
	(($# == 2)) || { echo "usage: architectures.sh COLUMN VALUE" >&2; exit 2; }
	arch_find "$1" "$2"
	for column in "${arch_columns[@]}" musl musldir; do
		echo "$column=${!column}"
	done
	echo "machine=${machine[*]}"
fi
