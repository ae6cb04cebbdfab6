# SPDX-FileCopyrightText: 2026 The randrange developers
# SPDX-License-Identifier: MIT
# Runs the examples of the README and the manual: no pipe loses randrange's status, xargs goes on
# past a bad pair, a random line takes a last line without newline, the others print their promise.
readme=$(awk '/^```/ { inside = !inside; next } inside' "$SRC/README.md")
intros=() blocks=()
while IFS=$'\x1f' read -r -d $'\x1e' intro block; do
	intros+=("$intro") blocks+=("$block")
done < <(awk '/^\.Bd -literal/ { b = ""; inside = 1; next }
	/^\.Ed/ { if (inside) printf "%s\x1f%s\x1e", intro, b; inside = 0; next }
	inside { b = b $0 "\n"; next }
	!/^\./ && NF { intro = $0 }' "$SRC/doc/randrange.1" | sed 's/\\e/\\/g')
examples=$(echo "$readme"; printf '%s\n' "${blocks[@]}")
[[ $examples == *randrange* ]] || fail "found no example of randrange"
piped=$(grep -E 'randrange[^|]*[^|]\|([^|]|$)' <<<"$examples") || true
[[ -z $piped ]] || fail "an example pipes randrange and loses its status: $piped"

# A bad range among good ones: each good pair is drawn from, and xargs's status tells the bad.
two_lines='^random [0-9]+'$'\n''random [0-9]+$'
xargs_examples=$(grep -E '\| *xargs .*randrange' <<<"$examples") ||
	fail "found no example with xargs"
while read -r example; do
	status=0
	out=$(cd "$TMPDIR" && PATH=$(dirname "$BIN"):$PATH bash -c "$example" 2>"$TMPDIR/err") ||
		status=$?
	[[ $status == 123 && $out =~ $two_lines ]] ||
		fail "'$example' printed '$out' with status $status: $(cat "$TMPDIR/err")"
	grep -q '^usage: randrange ' "$TMPDIR/err" ||
		fail "'$example' printed no usage line: $(cat "$TMPDIR/err")"
done <<<"$xargs_examples"
echo "$(wc -l <<<"$xargs_examples") xargs examples go on past a bad pair"

# Stand-ins for randrange in folders low and high, drawing the lowest and the highest value.
# shellcheck disable=SC2016 # the stand-ins' own $1 and $2
for bound in 'low $1' 'high $(($2 - 1))'; do
	mkdir "$TMPDIR/${bound%% *}"
	printf '#!/bin/sh\necho "random %s"\n' "${bound#* }" >"$TMPDIR/${bound%% *}/randrange"
	chmod +x "$TMPDIR/${bound%% *}/randrange"
done
picks=0
for pick in "$(sed -n '/^# a random line of a file/,/^$/p' <<<"$readme")" "${blocks[@]}"; do
	[[ $pick == *words.txt* ]] || continue
	for case in $'first\nlast:last' 'only:only' ':words.txt is empty'; do
		printf '%b' "${case%%:*}" >"$TMPDIR/words.txt"
		out=$(cd "$TMPDIR" && PATH=$TMPDIR/high:$PATH bash -c "$pick" 2>&1) || true
		[[ $out == "${case#*:}" ]] ||
			fail "the random line of '${case%%:*}' is '$out', not '${case#*:}'," \
				"by: $pick"
	done
	picks=$((picks + 1))
done
((picks == 2)) ||
	fail "found $picks examples of a random line of a file, not the README's and the manual's"

# The manual's other examples print what the line before promises, and with the stand-ins the
# first and the last value.
declare -A promised=(['Roll a six-sided die:']='1 6 ^[1-6]$'
	['Toss a coin, in a script that runs once a day:']='heads tails ^(heads|tails)$')
ran=0
for i in "${!blocks[@]}"; do
	intro=${intros[i]} block=${blocks[i]}
	[[ $block == *words.txt* || $block == *xargs* ]] && continue
	[[ -n ${promised[$intro]-} ]] ||
		fail "no check runs the manual's example after '$intro': $block"
	read -r first last want <<<"${promised[$intro]}"
	script=$(sed -n 's/^\$ //p' <<<"$block") shown=$(grep -v '^\$ ' <<<"$block" || true)
	[[ -n $script ]] || script=$block shown=""
	for case in "$(dirname "$BIN"):$want" "$TMPDIR/low:^$first\$" "$TMPDIR/high:^$last\$"; do
		out=$(cd "$TMPDIR" && PATH=${case%%:*}:$PATH bash -c "$script" 2>&1) || true
		[[ $out =~ ${case#*:} ]] ||
			fail "the manual's example after '$intro' printed '$out', not ${case#*:}," \
				"with ${case%%:*}"
	done
	[[ $shown == "" || $shown =~ $want ]] ||
		fail "the manual's example after '$intro' shows '$shown', not $want"
	ran=$((ran + 1))
done
((ran == ${#promised[@]})) || fail "ran $ran of the manual's ${#promised[@]} other examples"
echo "the manual's other $ran examples print what they promise"
