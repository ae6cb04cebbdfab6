# SPDX-FileCopyrightText: 2026 The randrange developers
# SPDX-License-Identifier: MIT
# Checks the source tarball: the committed tree with a distribution's modes, the same bytes from
# another clone; unpacked alone it builds, passes and makes this build's files byte for byte.
need_checkout
need git tar dpkg-deb:dpkg rpm
[[ $(git -C "$SRC" status --porcelain --untracked-files=no) == "" ]] ||
	skip "$SRC has changes that are not committed, which the source tarball would not hold"
preset=$(basename "$BUILD")
presets=$(cd "$SRC" && "$CMAKE" --list-presets)
[[ $BUILD -ef $SRC/build/$preset && $presets == *\"$preset\"* ]] ||
	skip "$BUILD is no configure preset's build, with which the unpacked trees are configured"
build_lock
"$CMAKE" --build "$BUILD" --target dist >/dev/null
"$CMAKE" --build "$BUILD" --target package_source >/dev/null
name=randrange-$VERSION
dist=$TMPDIR/dist
cp -r "$BUILD/dist" "$dist"
cmp "$dist/$name.tar.gz" "$BUILD/$name.tar.gz" ||
	fail "package_source made another $name.tar.gz than dist"
build_done
tarball=$dist/$name.tar.gz
listed=$(tar -tzf "$tarball" | sed -n "s|^$name/||p" | grep -v '/$\|^$' | sort)
committed=$(git -C "$SRC" ls-tree -r --name-only HEAD | sort)
[[ $listed == "$committed" ]] ||
	fail "$name.tar.gz is not the committed tree:" \
		"$(diff <(echo "$committed") <(echo "$listed"))"
mkdir "$TMPDIR/modes"
tar -xpzf "$tarball" -C "$TMPDIR/modes"
tree=$TMPDIR/modes/$name
modes=$(find "$tree" -mindepth 1 -printf '%y %m %P\n' | while read -r type mode path; do
	want=644
	[[ $type == d || $(head -c 2 "$tree/$path") == '#!' ]] && want=755
	[[ $mode == "$want" ]] || echo "$path: $mode, not $want"
done)
[[ -z $modes ]] || fail "$name.tar.gz has modes a distribution does not expect: $modes"
git clone -q --no-hardlinks "$SRC" "$TMPDIR/clone"
(umask 077 && TZ=Pacific/Kiritimati \
	"$CMAKE" -D SRC="$TMPDIR/clone" -D OUT="$TMPDIR" -D SOURCE="$name" \
		-P "$SRC/cmake/source-tarball.cmake")
cmp "$tarball" "$TMPDIR/$name.tar.gz" ||
	fail "another clone under umask 077 and another time zone made another $name.tar.gz"
ours=$(find "$dist" -type f ! -name "$name.tar.gz" -printf '%f\n' | sort)
rebuilt() {
	local made
	made=$(umask "$2" && export TZ=$3 &&
		bash "$(dirname "$0")/rebuild.sh" "$tarball" "$1" "$preset" "$dist" "${4-}") ||
		fail "the source tarball, built again in $1 under umask $2, did not make this" \
			"build's files"
	[[ $(sort <<<"$made") == "$ours" ]] ||
		fail "the source tarball in $1 made $made, not this build's $ours"
}
rebuilt "$TMPDIR/a" 022 UTC suite
rebuilt "$TMPDIR/deeper/b" 077 Pacific/Kiritimati
sha256sum "$dist"/*
