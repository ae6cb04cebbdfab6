# shellcheck shell=bash
# SPDX-FileCopyrightText: 2026 The randrange developers
# SPDX-License-Identifier: MIT
# Sourced: claims_hold TEXT runs each 'randrange ARGS' of TEXT and fails unless it does what the
# words after it say: "draws from X to Y", "prints 'LINE'", or exit status 255 in the sentence.
claims_hold() {
	local text rest args said status argv low end second plain tries cases=0
	text=$(tr -s ' \n' '  ' <<<"$1")
	while [[ $text =~ \'randrange\ ([^\']*)\'(.*) ]]; do
		args=${BASH_REMATCH[1]} rest=${BASH_REMATCH[2]}
		text=$rest
		read -ra argv <<<"$args"
		# In one second, 'randrange X Y+1' prints what a case drawing from X to Y must.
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
