# SPDX-FileCopyrightText: 2026 The randrange developers
# SPDX-License-Identifier: MIT
# Checks that no line of the files given, in the source tree, passes 100 columns, tabs 8 wide.
wide=$(for file; do
	expand -t 8 "$SRC/$file" | awk -v f="$file" 'length > 100 { print f ":" NR }'
done)
[[ -z $wide ]] || fail "lines over 100 columns: $wide"
echo "$# files, no line over 100 columns"
