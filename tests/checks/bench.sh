# SPDX-FileCopyrightText: 2026 The randrange developers
# SPDX-License-Identifier: MIT
# Checks that the benchmark measures every row, fails a slow and heavy program on every target
# under --check, and refuses one that does not run.
[[ -x $BUILD/bench/bench_spawn ]] ||
	lacking+=("the benchmark's programs (RANDRANGE_BENCH is off, or configure said why not)")
need python3 valgrind
bench=$SRC/bench/bench.py
run() { python3 "$bench" "$@" --helpers "$BUILD/bench" --rounds 5 --per 1 2>&1; }
said=$(run "$BIN")
echo "$said"
for row in 'exit floor' 'hardened floor' 'randrange 10 20'; do
	grep -Eq "^\| ${row}[^|]* \| [0-9]+ µs \| [0-9.]+x \([0-9.]+–[0-9.]+\) \|" <<<"$said" ||
		fail "no wall time with an interval for $row"
done
# Right lines, but through a shell and a sleep: far too slow and far too many instructions.
printf '#!/bin/sh\nsleep 0.02\necho "random 15"\n' >"$TMPDIR/slow"
chmod +x "$TMPDIR/slow"
if said=$(run "$TMPDIR/slow" --check); then
	fail "bench --check passed a program that misses its targets: $said"
fi
targets=$(grep -E '^- .*: (met|MISSED|UNDECIDED)$' <<<"$said") ||
	fail "bench judged no target: $said"
! grep -v ': MISSED$' <<<"$targets" || fail "bench did not find every target missed: $said"
for bad in /nonexistent/randrange /bin/echo; do
	if said=$(run "$bad"); then
		fail "the benchmark took $bad for randrange: $said"
	fi
done
