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
if [[ ! $BUILD -ef $SRC/build/$preset ]] || ! grep -q "\"name\": \"$preset\"" "$SRC/CMakePresets.json"; then
	skip "$BUILD is not a configure preset's build, with which the unpacked trees are configured alike"
fi

"$CMAKE" --build "$BUILD" --target dist >/dev/null
name=randrange-$VERSION
tarball=$BUILD/dist/$name.tar.gz
[[ -f $tarball ]] || fail "the dist target made no $name.tar.gz: $(ls "$BUILD/dist")"
"$CMAKE" --build "$BUILD" --target package_source >/dev/null
cmp "$tarball" "$BUILD/$name.tar.gz" || fail "package_source made another $name.tar.gz than dist"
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

# Unpacks the tarball into $1, keeping its modes, and there, under umask $2 and time zone $3,
# with SOURCE_DATE_EPOCH unset, configures, builds and makes the release's files; with $4, runs
# the suite too. Then every file but the source tarball must be this build's.
release() {
	mkdir -p "$1"
	tar -xpzf "$tarball" -C "$1"
	local tree=$1/$name said made ours
	said=$(cd "$tree" && umask "$2" && export TZ=$3 && unset SOURCE_DATE_EPOCH &&
		"$CMAKE" --preset "$preset" ${4:+-DRANDRANGE_TEST_PAIRS=300} >/dev/null &&
		"$CMAKE" --build --preset "$preset" >/dev/null &&
		{ [[ -z ${4-} ]] || "$CTEST" --preset "$preset" -L '^suite$' --output-on-failure >/dev/null; } &&
		"$CMAKE" --build --preset "$preset" --target dist 2>&1) ||
		fail "the source tarball unpacked in $1 did not build, pass its suite and make the release's files: $said"
	[[ $said == *"no source tarball: "* ]] || fail "the unpacked tree made no source tarball and did not say why"
	[[ ! -e $tree/build/$preset/dist/$name.tar.gz ]] || fail "the unpacked tree, with no git, made a source tarball"
	made=$(find "$tree/build/$preset/dist" -type f -printf '%f\n' | sort)
	ours=$(find "$BUILD/dist" -type f ! -name "$name.tar.gz" -printf '%f\n' | sort)
	[[ $made == "$ours" ]] || fail "the unpacked tree made $made, not what this build did: $ours"
	for file in "$tree/build/$preset/dist"/*; do
		if ! cmp "$file" "$BUILD/dist/${file##*/}"; then
			if command -v diffoscope >/dev/null; then diffoscope "$file" "$BUILD/dist/${file##*/}" || true; fi
			fail "${file##*/}, built from the source tarball in $1 under umask $2, is not this build's"
		fi
	done
}
release "$tmp/a" 022 UTC test
release "$tmp/deeper/b" 077 Pacific/Kiritimati
sha256sum "$BUILD/dist"/*
