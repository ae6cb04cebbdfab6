#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The randrange developers
# SPDX-License-Identifier: MIT
# Checks the source tarball as a distribution uses it: it holds exactly the committed tree, with
# mode 0755 for its folders and for exactly the files that start with a #! line, 0644 for every
# other, and is the same bytes when another clone makes it under another umask and time zone;
# unpacked with its own modes and no git, it configures, builds and passes the suite, says why it
# makes no source tarball of its own, and makes every other file of the release the same, byte
# for byte, as this build did, there under umask 022 and at a deeper path under umask 077 and
# another time zone alike.
# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$(dirname "$0")/lib.sh"
need_checkout
need git tar dpkg-deb:dpkg rpm
[[ $(git -C "$SRC" status --porcelain --untracked-files=no) == "" ]] ||
	skip "$SRC has changes that are not committed, which the source tarball would not hold"
# The trees unpacked are configured as this build was, by the preset whose folder it is.
preset=$(basename "$BUILD")
[[ $BUILD -ef $SRC/build/$preset && $(cd "$SRC" && "$CMAKE" --list-presets) == *\"$preset\"* ]] ||
	skip "$BUILD is not a configure preset's build, with which the unpacked trees are configured"

build_lock
"$CMAKE" --build "$BUILD" --target dist >/dev/null
"$CMAKE" --build "$BUILD" --target package_source >/dev/null
name=randrange-$VERSION
dist=$tmp/dist
cp -r "$BUILD/dist" "$dist"
cmp "$dist/$name.tar.gz" "$BUILD/$name.tar.gz" ||
	fail "package_source made another $name.tar.gz than dist"
build_done
tarball=$dist/$name.tar.gz
listed=$(tar -tzf "$tarball" | sed -n "s|^$name/||p" | grep -v '/$\|^$' | sort)
committed=$(git -C "$SRC" ls-tree -r --name-only HEAD | sort)
[[ $listed == "$committed" ]] ||
	fail "$name.tar.gz is not the committed tree: $(diff <(echo "$committed") <(echo "$listed"))"
mkdir "$tmp/modes"
tar -xpzf "$tarball" -C "$tmp/modes"
modes=$(find "$tmp/modes/$name" -mindepth 1 -printf '%y %m %P\n' | while read -r type mode path; do
	want=644
	[[ $type == d || $(head -c 2 "$tmp/modes/$name/$path") == '#!' ]] && want=755
	[[ $mode == "$want" ]] || echo "$path: $mode, not $want"
done)
[[ -z $modes ]] || fail "$name.tar.gz has modes a distribution does not expect: $modes"
git clone -q --no-hardlinks "$SRC" "$tmp/clone"
(umask 077 && TZ=Pacific/Kiritimati \
	"$CMAKE" -D SRC="$tmp/clone" -D OUT="$tmp" -D SOURCE="$name" -P "$SRC/cmake/source-tarball.cmake")
cmp "$tarball" "$tmp/$name.tar.gz" ||
	fail "another clone under umask 077 and another time zone made another $name.tar.gz"

# Built again from it alone, under umask 022 with its suite and, at a deeper path, under umask
# 077 and another time zone, it makes every file of this build but the source tarball.
ours=$(find "$dist" -type f ! -name "$name.tar.gz" -printf '%f\n' | sort)
rebuilt() {
	local made
	made=$(umask "$2" && export TZ=$3 &&
		bash "$(dirname "$0")/rebuild.sh" "$tarball" "$1" "$preset" "$dist" "${4-}") ||
		fail "the source tarball, built again in $1 under umask $2, did not make this build's files"
	[[ $(sort <<<"$made") == "$ours" ]] ||
		fail "the source tarball in $1 made $made, not this build's $ours"
}
rebuilt "$tmp/a" 022 UTC suite
rebuilt "$tmp/deeper/b" 077 Pacific/Kiritimati
sha256sum "$dist"/*
