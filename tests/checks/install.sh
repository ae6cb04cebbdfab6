#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The randrange developers
# SPDX-License-Identifier: MIT
# Checks install and uninstall under a prefix, as BUILDING.md says, and under umask 077.
# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$(dirname "$0")/lib.sh"
need readelf:binutils
prefix=$tmp/prefix
# The folders that a Debian system has in /usr/local before anything is installed there.
mkdir -p "$prefix/bin" "$prefix/share/man"
before=$(find "$prefix" | sort)
"$CMAKE" -S "$SRC" -B "$tmp/b" -DBUILD_TESTING=OFF >/dev/null
"$CMAKE" --build "$tmp/b" >/dev/null
"$CMAKE" --install "$tmp/b" --prefix "$prefix" --strip >/dev/null
laid=$(find "$prefix" -type f | sort)
[[ -n $laid && $laid == "$(sort "$tmp/b/install_manifest.txt")" ]] ||
	fail "cmake --install laid out $laid, not what its manifest says:" \
		"$(cat "$tmp/b/install_manifest.txt")"
[[ $("$prefix/bin/randrange" 0 1) == "random 0" ]] || fail "the installed program does not run"
copyright_names "$prefix"
[[ $(readelf -SW "$prefix/bin/randrange") != *.symtab* ]] ||
	fail "the installed program is not stripped"
xargs -rd '\n' rm -f -- <"$tmp/b/install_manifest.txt"
(cd "$prefix/share" && rmdir --ignore-fail-on-non-empty doc/randrange doc man/man1)
after=$(find "$prefix" | sort)
[[ $after == "$before" ]] || fail "uninstalling left $(comm -13 <(echo "$before") <(echo "$after"))"
fresh=$tmp/fresh/prefix
(umask 077 && "$CMAKE" --install "$tmp/b" --prefix "$fresh" >/dev/null)
modes=$(find "$tmp/fresh" -printf '%y %m %P\n' | grep -Ev '^d 755 |^f 644 |^f 755 ') || true
[[ -z $modes ]] || fail "under umask 077 the install left: $modes"
