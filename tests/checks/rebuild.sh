#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The randrange developers
# SPDX-License-Identifier: MIT
# Builds a release's files again from TARBALL alone in FOLDER with PRESET (with `suite`, the
# suite too; git-less, it must say why no source tarball) and compares each with REFERENCE's.
#   usage: rebuild.sh TARBALL FOLDER PRESET REFERENCE [suite]
set -euo pipefail
export LC_ALL=C
tarball=$1 folder=$2 preset=$3 reference=$4 suite=${5-}
cmake=${CMAKE:-cmake} ctest=${CTEST:-ctest}
name=$(basename "$tarball" .tar.gz)
die() { echo "rebuild: $name in $folder $*" >&2; exit 1; }
mkdir -p "$folder"
tar -xpzf "$tarball" -C "$folder"
tree=$folder/$name
said=$(cd "$tree" && unset SOURCE_DATE_EPOCH &&
	"$cmake" --preset "$preset" -DBUILD_TESTING="${suite:+ON}${suite:-OFF}" \
		${suite:+-DRANDRANGE_TEST_PAIRS=300} >/dev/null &&
	"$cmake" --build --preset "$preset" --parallel "$(nproc)" >/dev/null &&
	{ [[ -z $suite ]] ||
		"$ctest" --preset "$preset" -L '^suite$' --output-on-failure >/dev/null; } &&
	"$cmake" --build --preset "$preset" --target dist 2>&1) ||
	{ echo "$said" >&2; die "did not build, pass and make its files"; }
[[ $said == *"no source tarball: "* && ! -e $tree/build/$preset/dist/$name.tar.gz ]] ||
	die "with no git, made a source tarball or did not say why"
for file in "$tree/build/$preset/dist"/*; do
	if ! cmp "$file" "$reference/${file##*/}" >&2; then
		if command -v diffoscope >/dev/null; then
			diffoscope "$file" "$reference/${file##*/}" >&2 || true
		fi
		die "made ${file##*/}, which is not $reference's"
	fi
	echo "${file##*/}"
done
