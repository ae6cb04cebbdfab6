# shellcheck shell=bash
# SPDX-FileCopyrightText: 2026 The randrange developers
# SPDX-License-Identifier: MIT
# Sourced by every check: where things are, and how a check fails or is skipped.
#   SRC     the source tree          BUILD  the build tree the check was registered in
#   BIN     the built randrange      CMAKE, CPACK, CTEST  this CMake's own commands
#   LINKED  musl, static or dynamic  LIBC   glibc, musl or unknown, as configure found them
#   VERSION the project's version    TOOLCHAIN  the build's toolchain file, if any
#   ARCH    the architecture of a cross build (cmake/cross.cmake), if any
set -euo pipefail
# What a check reads of a tool's output is the C locale's, whatever the builder's.
export LC_ALL=C
: "${SRC:?}" "${BUILD:?}" "${LINKED:?}" "${LIBC:?}" "${VERSION:?}"

# Fails the check, saying why.
fail() {
	echo "FAIL: $*" >&2
	exit 1
}

# Skips the check, saying why, also in the file CTest prints after the tests; in the project's
# own CI (RANDRANGE_CI, which .ci/run sets), which has everything, fails it instead.
skip() {
	echo "skipped: $*" >&2
	[[ -z ${SKIPPED-} ]] || echo "$CHECK skipped: $*" >>"$SKIPPED"
	[[ -z ${RANDRANGE_CI-} ]] || exit 1
	exit 77
}

# What the check lacks, said all at once by need.
lacking=()

# Notes that the check needs $SRC to be a git checkout of its own, as the source tarball does
# (source-tarball.cmake says why not).
need_checkout() {
	local said
	said=$("$CMAKE" -D SRC="$SRC" -P "$SRC/cmake/source-tarball.cmake" 2>&1)
	[[ $said != *"no source tarball: "* ]] ||
		lacking+=("a git checkout of its own (${said#*no source tarball: })")
}

# Skips the check, naming all it lacks, unless every command named (COMMAND, or COMMAND:PACKAGE
# where its Debian package is named otherwise) is installed and nothing else is missing.
need() {
	local tool said
	for tool; do
		command -v "${tool%%:*}" >/dev/null || lacking+=("${tool%%:*} (Debian package ${tool#*:})")
	done
	((${#lacking[@]} == 0)) && return
	said=$(printf '; %s' "${lacking[@]}")
	skip "it needs ${said#; }"
}

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# Holds $BUILD for the check, which builds there, until it ends or calls build_done: CTest runs
# checks side by side, and two builds in one tree at once would clash.
build_lock() {
	exec {build_fd}>"$BUILD/CMakeFiles/checks.lock"
	flock "$build_fd"
}
build_done() { flock -u "$build_fd"; }

# Builds $BUILD's package of generator $1 (DEB or RPM) in folder $2; prints its path.
package() {
	local said gen=$1 dir=$2
	build_lock
	said=$(cd "$BUILD" && "$CPACK" -G "$gen" -B "$dir") ||
		{ echo "$said" >&2; fail "cpack -G $gen failed"; }
	build_done
	find "$dir" -maxdepth 1 -name "*.${gen,,}"
}
