# SPDX-FileCopyrightText: 2026 The randrange developers
# SPDX-License-Identifier: MIT
# Checks that binary $1 is a PIE, full RELRO, with no executable stack; with $2 static, static.
need readelf:binutils
bin=$1
header=$(readelf -hW "$bin") segments=$(readelf -lW "$bin") dynamic=$(readelf -dW "$bin")
[[ $header =~ Type:[[:space:]]+DYN ]] || fail "$bin is not position-independent"
if [[ ${2-} == static ]]; then
	[[ $segments != *INTERP* ]] || fail "$bin has a program interpreter"
	[[ $dynamic != *NEEDED* ]] || fail "$bin needs a shared library"
fi
[[ $segments == *GNU_RELRO* ]] || fail "$bin has no RELRO segment"
[[ $dynamic =~ BIND_NOW|FLAGS_1.*NOW ]] || fail "$bin is not bound at start-up"
stack=$(awk '$1 == "GNU_STACK" { print $7 }' <<<"$segments")
[[ -n $stack && $stack != *E* ]] || fail "$bin has an executable stack, or none marked"
echo "$bin: ${2:+static }PIE, RELRO, BIND_NOW, non-executable stack"
