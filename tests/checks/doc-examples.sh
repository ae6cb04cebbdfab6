#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The randrange developers
# SPDX-License-Identifier: MIT
# Checks the examples in the README and the manual: none pipes randrange's output on, which
# would lose its exit status; each that runs randrange under xargs goes on past a bad pair of
# bounds, as they say; and the README's random line of a file takes a last line that lacks its
# newline and tells of an empty file.
# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$(dirname "$0")/lib.sh"
examples=$(awk '/^```/ { inside = !inside; next } inside' "$SRC/README.md"
	sed -n '/^\.Bd -literal/,/^\.Ed/p' "$SRC/doc/randrange.1" | sed 's/\\e/\\/g')
[[ $examples == *randrange* ]] || fail "found no example of randrange"
piped=$(grep -E 'randrange[^|]*[^|]\|([^|]|$)' <<<"$examples") || true
[[ -z $piped ]] || fail "an example pipes randrange and loses its status: $piped"

# Each pairs a bad range with good ones: every good pair is drawn from, and xargs reports the
# bad one in its status.
two_lines='^random [0-9]+'$'\n''random [0-9]+$'
xargs_examples=$(grep -E '\| *xargs .*randrange' <<<"$examples") || fail "found no example with xargs"
while read -r example; do
	status=0
	out=$(cd "$tmp" && PATH=$(dirname "$BIN"):$PATH bash -c "$example" 2>"$tmp/err") || status=$?
	[[ $status == 123 && $out =~ $two_lines ]] ||
		fail "'$example' printed '$out' with status $status: $(cat "$tmp/err")"
	grep -q '^usage: randrange ' "$tmp/err" || fail "'$example' printed no usage line: $(cat "$tmp/err")"
done <<<"$xargs_examples"
echo "$(wc -l <<<"$xargs_examples") xargs examples go on past a bad pair"

pick=$(sed -n '/^# a random line of a file/,/^$/p' <<<"$examples")
[[ $pick == *words.txt* ]] || fail "found no example of a random line of a file"
printf 'only' >"$tmp/words.txt"
out=$(cd "$tmp" && PATH=$(dirname "$BIN"):$PATH bash -c "$pick" 2>&1) || true
[[ $out == only ]] || fail "the random line of a file whose one line lacks its newline: '$out'"
: >"$tmp/words.txt"
out=$(cd "$tmp" && PATH=$(dirname "$BIN"):$PATH bash -c "$pick" 2>&1) || true
[[ $out == "words.txt is empty" ]] || fail "the random line of an empty file: '$out'"
