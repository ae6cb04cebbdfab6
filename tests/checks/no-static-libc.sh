#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The randrange developers
# SPDX-License-Identifier: MIT
# Checks a build where the system C library cannot be linked statically: no benchmark, said so.
# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$(dirname "$0")/lib.sh"
need g++
cat >"$tmp/c++" <<'EOF'
#!/bin/sh
for a; do [ "$a" = -static ] && { echo "ld: cannot find -lc" >&2; exit 1; }; done
exec g++ "$@"
EOF
chmod +x "$tmp/c++"
said=$(CXX=$tmp/c++ "$CMAKE" -S "$SRC" -B "$tmp/b" -DRANDRANGE_STATIC=OFF)
[[ $said == *"the benchmark is left out"* ]] ||
	fail "configure without a static C library did not leave the benchmark out: $said"
"$CMAKE" --build "$tmp/b" -j "$(nproc)" >/dev/null ||
	fail "the build without a static C library failed"
[[ $("$tmp/b/randrange" 0 1) == "random 0" ]] ||
	fail "the build without a static C library does not run"
