# SPDX-FileCopyrightText: 2026 The randrange developers
# SPDX-License-Identifier: MIT
# Checks the release tarball as its user has it: README links, install and removal commands.
need tar rpmbuild:rpm dpkg-deb:dpkg
build_lock
"$CMAKE" --build "$BUILD" --target dist >/dev/null
tarball=$(echo "$BUILD"/dist/randrange-"$VERSION"-*.tar.gz)
[[ -f $tarball ]] || fail "the dist target made no tarball: $(ls "$BUILD/dist")"
tar -xzf "$tarball" -C "$TMPDIR"
folder=$TMPDIR/$(basename "$tarball" .tar.gz)
readme=$folder/README.md
[[ -f $readme ]] || fail "no README.md in $tarball"
! grep -n -e '<!--' -e '-->' "$readme" || fail "the tarball's README keeps the clone's markers"
while read -r link; do
	[[ -e $folder/${link%%#*} ]] ||
		fail "the tarball's README links to $link, which it does not hold"
done < <(grep -o '\](\([^)]*\))' "$readme" | sed 's/^](\(.*\))$/\1/' | grep -Ev '^(https?:|#)')
! grep -nE '(^|[ `(])(bench|build|tests)/' "$readme" ||
	fail "the tarball's README names a folder it lacks"
! grep -n common-licenses "$folder/copyright" ||
	fail "the tarball's copyright file points to Debian's licence texts"
install=$(awk '/^```/ { inside = !inside; next } inside && /install/' "$readme")
# shellcheck disable=SC2016 # the backticks of Markdown
remove=$(tr '\n' ' ' <"$readme" | grep -o '`sudo rm [^`]*`' | tr -d '`')
[[ -n $install && -n $remove ]] ||
	fail "the tarball's README gives no install or no removal command"
prefix=$TMPDIR/prefix
before=$(usr_local "$prefix")
as_root() { (cd "$folder" && bash -c "${1//\/usr\/local/$prefix}") ||
	fail "'$1' failed in the tarball's folder"; }
as_root "${install//sudo /}"
[[ $("$prefix/bin/randrange" 0 1) == "random 0" && -f $prefix/share/man/man1/randrange.1 ]] ||
	fail "'$install' did not install the program and its manual page"
as_root "${remove//sudo /}"
left=$(diff <(echo "$before") <(find "$prefix" | sort)) ||
	fail "'$remove' did not take away what '$install' made: $left"
