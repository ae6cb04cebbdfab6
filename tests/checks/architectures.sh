#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The randrange developers
# SPDX-License-Identifier: MIT
# Checks that CMake reads the table of architectures as the shell does, whether its fields are
# aligned by spaces or by tabs.
# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$(dirname "$0")/lib.sh"
# shellcheck source=cmake/architectures.sh
source "$SRC/cmake/architectures.sh"
mapfile -t names < <(grep -Eo '^[a-z0-9]+' "$arch_table")

# Every row as the shell reads it and as CMake does, from the table and from a copy whose fields
# are aligned by tabs instead.
sed 's/  */\t/g' "$arch_table" >"$tmp/tabs.txt"
grep -q $'^amd64\t' "$tmp/tabs.txt" || fail "the copy of the table has no tabs"
cat >"$tmp/read.cmake" <<'EOF'
include(${SRC}/cmake/architectures.cmake)
randrange_architecture(row arch ${ARCH})
foreach(column IN ITEMS arch gnu multiarch musl musldir uname rpm emulator releases elf kernel
    console qemu machine)
  message("${column}=${row_${column}}")
endforeach()
EOF
for name in "${names[@]}"; do
	spaced=$(bash "$SRC/cmake/architectures.sh" arch "$name")
	[[ $(grep -c '=.' <<<"$spaced") == 14 ]] || fail "the shell reads $name's row as: $spaced"
	for table in "$arch_table" "$tmp/tabs.txt"; do
		shell=$(RANDRANGE_ARCH_TABLE=$table bash "$SRC/cmake/architectures.sh" arch "$name")
		cmake=$(RANDRANGE_ARCH_TABLE=$table "$CMAKE" -D SRC="$SRC" -D ARCH="$name" \
			-P "$tmp/read.cmake" 2>&1)
		[[ $shell == "$spaced" && $cmake == "$spaced" ]] ||
			fail "$name's row of $table reads otherwise:"$'\n'"$spaced"$'\n'"shell:"$'\n'"$shell" \
				$'\n'"CMake:"$'\n'"$cmake"
	done
done
