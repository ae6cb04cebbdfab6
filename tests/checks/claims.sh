# shellcheck shell=bash
# SPDX-FileCopyrightText: 2026 The randrange developers
# SPDX-License-Identifier: MIT
# Sourced: claims_hold TEXT runs every case that TEXT names as 'randrange ARGS' and fails where
# the program does otherwise than the words after it say: "draws from X to Y" (as 'randrange X
# Y+1' does), "prints 'LINE'", or exit status 255 before the end of the sentence. A case said
# in other words fails too.
claims_hold() {
	local text rest args said status argv low end second plain tries cases=0
	text=$(tr -s ' \n' '  ' <<<"$1")
	while [[ $text =~ \'randrange\ ([^\']*)\'(.*) ]]; do
		args=${BASH_REMATCH[1]} rest=${BASH_REMATCH[2]}
		text=$rest
		read -ra argv <<<"$args"
		# Calls in one second draw the same value for the same bounds, so a case said to draw
		# from X to Y must print, in that second, what 'randrange X Y+1' prints.
		low='' end=''
		[[ $rest =~ ^\ draws\ from\ ([0-9]+)\ to\ ([0-9]+) ]] &&
			low=${BASH_REMATCH[1]} end=$((BASH_REMATCH[2] + 1))
		tries=0
		while :; do
			second=$(date +%s)
			status=0
			said=$("$BIN" "${argv[@]}" 2>/dev/null) || status=$?
			[[ -n $low ]] || break
			plain=$("$BIN" "$low" "$end" 2>/dev/null) || true
			[[ $(date +%s) != "$second" ]] || break
			((++tries < 10)) || fail "the second changed during each of 10 tries of 'randrange $args'"
		done
		if [[ -n $low ]]; then
			[[ $status == 0 && $said == "$plain" && $said == random\ * ]] ||
				fail "'randrange $args' said '$said', status $status, where the text says it" \
					"draws from $low to $((end - 1)), as 'randrange $low $end' did: '$plain'"
		elif [[ $rest =~ ^\ prints\ \'([^\']*)\' ]]; then
			[[ $status == 0 && $said == "${BASH_REMATCH[1]}" ]] ||
				fail "'randrange $args' said '$said', status $status, where the text says it${BASH_REMATCH[0]}"
		elif [[ ${rest%%.*} == *'exit status 255' ]]; then
			[[ $status == 255 && -z $said ]] ||
				fail "'randrange $args' said '$said', status $status, where the text says exit status 255"
		else
			fail "the text names 'randrange $args' without saying what it does in words this check knows"
		fi
		cases=$((cases + 1))
	done
	((cases > 0)) || fail "the text names no case of randrange"
}
