# SPDX-FileCopyrightText: 2026 The randrange developers
# SPDX-License-Identifier: MIT
# Checks that .ci/debian offers the table's Debian releases, numbered, and refuses another.
distro=/usr/share/distro-info/debian.csv
[[ -f $distro ]] || lacking+=("$distro (Debian package distro-info-data)")
need awk
debian=$SRC/.ci/debian
# The table's releases column, read here by awk, not by the table's reader: a row's lines joined.
expected=$(awk '/\\$/ { sub(/\\$/, " "); line = line $0; next } { $0 = line $0; line = "" }
	/^# arch / { gsub(/#/, ""); for (i = 1; i <= NF; i++) if ($i == "releases") c = i; next }
	!/^#/ && NF { n = split($c, r, ","); for (i = 1; i <= n; i++) print r[i] }' \
	"$SRC/cmake/architectures.txt" | awk '!seen[$0]++')
listed=$(bash "$debian" --list)
[[ $(cut -d' ' -f1 <<<"$listed") == "$expected" ]] ||
	fail "it offers other releases than the table's:" \
		"$(diff <(echo "$expected") <(echo "$listed"))"
status=0
said=$(bash "$debian" sid 2>&1) || status=$?
[[ $status == 2 && $said == *"has no Debian release 'sid'"* ]] ||
	fail "it took sid, status $status: $said"
while read -r codename number; do
	grep -q "^$number,[^,]*,$codename," "$distro" || fail "it numbers $codename '$number'"
	[[ $said == *"$codename ($number)"* ]] ||
		fail "refusing sid, it does not name $codename ($number): $said"
done <<<"$listed"
echo "$(wc -l <<<"$listed") releases offered: $(paste -sd' ' <<<"$listed")"
