# SPDX-FileCopyrightText: 2026 The randrange developers
# SPDX-License-Identifier: MIT
# Checks that the manual's DIAGNOSTICS hold the usage line and each message the program prints.
diagnostics=$(sed -n '/^\.Sh DIAGNOSTICS/,/^\.Sh /p' "$SRC/doc/randrange.1")
messages=$(sed -n 's/.*"%s: \([^%"]*\): %s\\n".*/\1/p' "$SRC/src/randrange.cpp")
[[ -n $messages ]] || fail "found no message in src/randrange.cpp"
while read -r said; do
	[[ $diagnostics == *"randrange: $said:"* ]] || fail "the manual's DIAGNOSTICS lack '$said'"
done <<<"$messages"
usage=$(exec -a randrange "$BIN" 2>&1 >/dev/null) && fail "randrange without arguments succeeded"
[[ $usage == 'usage: randrange '* ]] || fail "randrange without arguments printed '$usage'"
[[ $diagnostics == *"$usage"* ]] || fail "the manual's DIAGNOSTICS lack the usage line '$usage'"
shown=$(grep -o 'usage: [^"]*' "$SRC/doc/randrange.1" | sort -u | paste -sd ';')
[[ $shown == "$usage" ]] || fail "the manual shows usage lines other than '$usage': $shown"
