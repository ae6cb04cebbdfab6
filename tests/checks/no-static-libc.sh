# SPDX-FileCopyrightText: 2026 The randrange developers
# SPDX-License-Identifier: MIT
# Checks a build where the system C library cannot be linked statically: no benchmark, said so.
need g++
cat >"$TMPDIR/c++" <<'EOF'
#!/bin/sh
for a; do [ "$a" = -static ] && { echo "ld: cannot find -lc" >&2; exit 1; }; done
exec g++ "$@"
EOF
chmod +x "$TMPDIR/c++"
said=$(CXX=$TMPDIR/c++ "$CMAKE" -S "$SRC" -B "$TMPDIR/b" -DRANDRANGE_STATIC=OFF)
[[ $said == *"the benchmark is left out"* ]] ||
	fail "configure without a static C library did not leave the benchmark out: $said"
"$CMAKE" --build "$TMPDIR/b" -j "$(nproc)" >/dev/null ||
	fail "the build without a static C library failed"
[[ $("$TMPDIR/b/randrange" 0 1) == "random 0" ]] ||
	fail "the build without a static C library does not run"
