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

# Skips the check, saying why, also in the file that CTest prints after the tests (status 77,
# which CTest reports as skipped); in the project's own CI (RANDRANGE_CI, which .ci/run sets),
# which has everything a check needs, fails it instead. A CI variable of any other CI changes
# nothing: a packager's build there skips what its build dependencies lack.
skip() {
	echo "skipped: $*" >&2
	[[ -z ${SKIPPED-} ]] || echo "$CHECK skipped: $*" >>"$SKIPPED"
	[[ -z ${RANDRANGE_CI-} ]] || exit 1
	exit 77
}

# What the check lacks, said all at once by need.
lacking=()

# Notes that the check needs $SRC to be a git checkout of its own, as the source tarball does
# (cmake/source-tarball.cmake says why it is not): an unpacked tarball is none, nor is a folder
# of another repository.
need_checkout() {
	local said
	said=$("$CMAKE" -D SRC="$SRC" -P "$SRC/cmake/source-tarball.cmake" 2>&1)
	[[ $said != *"no source tarball: "* ]] ||
		lacking+=("a git checkout of its own (${said#*no source tarball: })")
}

# Skips the check, naming everything it lacks, unless every command named is installed and
# nothing else was found missing: each is COMMAND, or COMMAND:PACKAGE where the Debian package
# that brings it is named otherwise.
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

# Builds the package of generator $1 (DEB or RPM) for the build tree $BUILD into folder $2, and
# prints its path.
package() {
	local said gen=$1 dir=$2
	said=$(cd "$BUILD" && "$CPACK" -G "$gen" -B "$dir") ||
		{ echo "$said" >&2; fail "cpack -G $gen failed"; }
	find "$dir" -maxdepth 1 -name "*.${gen,,}"
}
