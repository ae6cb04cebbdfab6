# shellcheck shell=bash
# Sourced by the scripts that read architectures.txt beside it, the table of architectures.

arch_table=$(dirname "${BASH_SOURCE[0]}")/architectures.txt

# Sets the fields of architecture $1's row, each a variable named as its column (machine an
# array of words); fails where the table has no such row.
arch_row() {
	local name rest
	# shellcheck disable=SC2034 # the fields are for the caller
	while read -r name triplet musl uname rpm emulator releases elf kernel console qemu rest; do
		[[ $name == "$1" ]] || continue
		read -ra machine <<<"$rest"
		return 0
	done <"$arch_table"
	return 1
}

# Prints the architectures that Debian release $1, a codename, has: one a line, in the table's
# order.
arch_names() {
	local name releases
	while read -r name _ _ _ _ _ releases _; do
		[[ $name != '#'* && -n $name && ,$releases, == *,"$1",* ]] && echo "$name"
	done <"$arch_table"
	return 0
}

# The codename of the Debian release that this machine runs: testing has no version number.
debian_release() {
	(. /etc/os-release && echo "${VERSION_CODENAME-}")
}
