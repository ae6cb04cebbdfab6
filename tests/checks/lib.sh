# SPDX-FileCopyrightText: 2026 The randrange developers
# SPDX-License-Identifier: MIT
# Runs a check: bash lib.sh CHECK.sh ARGS..., with the environment tests/checks/CMakeLists.txt
# gives it and the helpers below.
set -euo pipefail
export LC_ALL=C
: "${SRC:?}" "${BUILD:?}" "${LINKED:?}" "${LIBC:?}" "${VERSION:?}"
TMPDIR=$(mktemp -d)
export TMPDIR
trap 'rm -rf "$TMPDIR"' EXIT
lacking=()
fail() { echo "FAIL: $*" >&2; exit 1; }
# Skips, saying why also in the file CTest prints after the tests; fails in CI, which has all.
skip() {
	echo "skipped: $*" >&2
	[[ -z ${SKIPPED-} ]] || echo "$CHECK skipped: $*" >>"$SKIPPED"
	[[ -z ${RANDRANGE_CI-} ]] || exit 1
	exit 77
}
need_checkout() {
	local said
	said=$("$CMAKE" -D SRC="$SRC" -P "$SRC/cmake/source-tarball.cmake" 2>&1)
	[[ $said != *"no source tarball: "* ]] ||
		lacking+=("a git checkout of its own (${said#*no source tarball: })")
}
# Skips, naming all the check lacks, unless every COMMAND[:DEBIAN-PACKAGE] is installed.
need() {
	local tool said
	for tool; do
		command -v "${tool%%:*}" >/dev/null ||
			lacking+=("${tool%%:*} (Debian package ${tool#*:})")
	done
	((${#lacking[@]} == 0)) ||
		{ said=$(printf '; %s' "${lacking[@]}") && skip "it needs ${said#; }"; }
}
# Makes $1 as a Debian system's /usr/local is before anything is installed there; prints it.
usr_local() { mkdir -p "$1/bin" "$1/share/man" && find "$1" | sort; }
# CTest runs checks side by side: one builds in $BUILD at a time.
build_lock() { exec {build_fd}>"$BUILD/CMakeFiles/checks.lock" && flock "$build_fd"; }
build_done() { flock -u "$build_fd"; }
package() {
	local said gen=$1 dir=$2
	build_lock
	said=$(cd "$BUILD" && "$CPACK" -G "$gen" -B "$dir") ||
		{ echo "$said" >&2; fail "cpack -G $gen failed"; }
	build_done
	find "$dir" -maxdepth 1 -name "*.${gen,,}"
}
# copyright_names ROOT fails unless each Files pattern of ROOT's copyright file names a
# file installed there.
copyright_names() {
	local pattern files
	files=$'\n'$(find "$1" -type f)$'\n'
	while read -r pattern; do
		# shellcheck disable=SC2053 # the pattern is a glob on purpose
		[[ $files == *$'\n'$pattern$'\n'* ]] ||
			fail "the copyright file under $1 names $pattern, which is not there"
	done < <(sed -n 's/^Files: \(.*\)$/\1/p' "$(find "$1" -path '*/doc/randrange/copyright')" |
		grep -vx '\*')
}
# claims_hold TEXT runs each 'randrange ARGS' of TEXT and fails unless it does what the
# words after it say: "draws from X to Y", "prints 'LINE'", or exit status 255 in the sentence.
claims_hold() {
	local text rest args said status argv low end second plain tries did cases=0
	text=$(tr -s ' \n' '  ' <<<"$1")
	while [[ $text =~ \'randrange\ ([^\']*)\'(.*) ]]; do
		args=${BASH_REMATCH[1]} rest=${BASH_REMATCH[2]}
		text=$rest
		read -ra argv <<<"$args"
		# In one second, 'randrange X Y+1' prints what a case drawing from X to Y must.
		low='' end=''
		[[ $rest =~ ^\ draws\ from\ ([0-9]+)\ to\ ([0-9]+) ]] &&
			low=${BASH_REMATCH[1]} end=$((BASH_REMATCH[2] + 1))
		for tries in {1..10}; do
			second=$(date +%s) status=0
			said=$("$BIN" "${argv[@]}" 2>/dev/null) || status=$?
			[[ -z $low ]] || plain=$("$BIN" "$low" "$end" 2>/dev/null) || true
			[[ -z $low || $(date +%s) == "$second" ]] && break
			((tries < 10)) ||
				fail "the second changed in each of 10 tries of 'randrange $args'"
		done
		did="'randrange $args' said '$said', status $status, where the text says"
		if [[ -n $low ]]; then
			[[ $status == 0 && $said == "$plain" && $said == random\ * ]] ||
				fail "$did it draws from $low to $((end - 1)), as" \
					"'randrange $low $end' did: '$plain'"
		elif [[ $rest =~ ^\ prints\ \'([^\']*)\' ]]; then
			[[ $status == 0 && $said == "${BASH_REMATCH[1]}" ]] ||
				fail "$did it${BASH_REMATCH[0]}"
		elif [[ ${rest%%.*} == *'exit status 255' ]]; then
			[[ $status == 255 && -z $said ]] || fail "$did exit status 255"
		else
			fail "the text names 'randrange $args' without saying what it does" \
				"in words this check knows"
		fi
		cases=$((cases + 1))
	done
	((cases > 0)) || fail "the text names no case of randrange"
}
script=$1
shift
# shellcheck source=/dev/null
source "$(dirname "${BASH_SOURCE[0]}")/$script"
