# SPDX-FileCopyrightText: 2026 The randrange developers
# SPDX-License-Identifier: MIT
# Checks install and uninstall under a prefix, as BUILDING.md says, and under umask 077.
need readelf:binutils
prefix=$TMPDIR/prefix
before=$(usr_local "$prefix")
"$CMAKE" -S "$SRC" -B "$TMPDIR/b" -DBUILD_TESTING=OFF >/dev/null
"$CMAKE" --build "$TMPDIR/b" >/dev/null
"$CMAKE" --install "$TMPDIR/b" --prefix "$prefix" --strip >/dev/null
laid=$(find "$prefix" -type f | sort)
[[ -n $laid && $laid == "$(sort "$TMPDIR/b/install_manifest.txt")" ]] ||
	fail "cmake --install laid out $laid, not what its manifest says:" \
		"$(cat "$TMPDIR/b/install_manifest.txt")"
[[ $("$prefix/bin/randrange" 0 1) == "random 0" ]] || fail "the installed program does not run"
copyright_names "$prefix"
[[ $(readelf -SW "$prefix/bin/randrange") != *.symtab* ]] ||
	fail "the installed program is not stripped"
xargs -rd '\n' rm -f -- <"$TMPDIR/b/install_manifest.txt"
(cd "$prefix/share" && rmdir --ignore-fail-on-non-empty doc/randrange doc man/man1)
after=$(find "$prefix" | sort)
[[ $after == "$before" ]] || fail "uninstalling left $(comm -13 <(echo "$before") <(echo "$after"))"
fresh=$TMPDIR/fresh/prefix
(umask 077 && "$CMAKE" --install "$TMPDIR/b" --prefix "$fresh" >/dev/null)
modes=$(find "$TMPDIR/fresh" -printf '%y %m %P\n' | grep -Ev '^d 755 |^f 644 |^f 755 ') || true
[[ -z $modes ]] || fail "under umask 077 the install left: $modes"
