# shellcheck shell=bash
# SPDX-FileCopyrightText: 2026 The randrange developers
# SPDX-License-Identifier: MIT
# Sourced by every check, with the environment tests/checks/CMakeLists.txt gives it.
set -euo pipefail
export LC_ALL=C
: "${SRC:?}" "${BUILD:?}" "${LINKED:?}" "${LIBC:?}" "${VERSION:?}"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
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
		command -v "${tool%%:*}" >/dev/null || lacking+=("${tool%%:*} (Debian package ${tool#*:})")
	done
	((${#lacking[@]} == 0)) || { said=$(printf '; %s' "${lacking[@]}") && skip "it needs ${said#; }"; }
}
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
