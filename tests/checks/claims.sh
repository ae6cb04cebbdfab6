# shellcheck shell=bash
# Sourced: claims_hold TEXT runs every case that TEXT names as 'randrange ARGS' and fails where
# the program does otherwise than the words after it say: "draws from X to Y", "prints 'LINE'",
# or exit status 255 before the end of the sentence. A case said in other words fails too.
claims_hold() {
	local text rest args said status value argv cases=0
	text=$(tr -s ' \n' '  ' <<<"$1")
	while [[ $text =~ \'randrange\ ([^\']*)\'(.*) ]]; do
		args=${BASH_REMATCH[1]} rest=${BASH_REMATCH[2]}
		text=$rest
		read -ra argv <<<"$args"
		status=0
		said=$("$BIN" "${argv[@]}" 2>/dev/null) || status=$?
		if [[ $rest =~ ^\ draws\ from\ ([0-9]+)\ to\ ([0-9]+) ]]; then
			local low=${BASH_REMATCH[1]} high=${BASH_REMATCH[2]}
			value=${said#random }
			[[ $status == 0 && $said == "random $value" && $value =~ ^[0-9]+$ &&
				$value -ge $low && $value -le $high ]] ||
				fail "'randrange $args' said '$said', status $status, where the text says it draws from $low to $high"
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
