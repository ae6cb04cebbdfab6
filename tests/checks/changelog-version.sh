#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The randrange developers
# SPDX-License-Identifier: MIT
# Checks that doc/changelog's newest entry is the project's version, since packages take their
# date from it, and that the README names no other: it outlives a release.
# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$(dirname "$0")/lib.sh"
newest=$("$CMAKE" -P "$SRC/cmake/changelog.cmake" | sed -n 's/^version=//p')
[[ $newest == "$VERSION" ]] || fail "doc/changelog's newest entry is $newest, not the project's $VERSION"
stale=$(grep -noE "randrange[-_ ][0-9]+\.[0-9]+(\.[0-9]+)?" "$SRC/README.md" | grep -v "[-_ ]$VERSION\$") || true
[[ -z $stale ]] || fail "the README names a version other than the project's $VERSION: $stale"
