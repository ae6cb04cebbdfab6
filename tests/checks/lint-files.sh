#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The randrange developers
# SPDX-License-Identifier: MIT
# Checks that the linters read every C++ source, shell script and Python script of the tree
# that git knows (tracked, or not ignored), by ending or by a shell's #! line.
# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$(dirname "$0")/lib.sh"
need_checkout
need git
tracked=$(git -C "$SRC" ls-files --cached --others --exclude-standard)
expected=$(while read -r file; do
	case $file in
	*.cpp | *.h | *.hpp) echo "cxx $file" ;;
	*.sh) echo "shell $file" ;;
	*.py) echo "python $file" ;;
	*.*) [[ ${file##*/} == *.* ]] && continue ;&
	*) [[ $(head -c 64 "$SRC/$file") =~ ^\#!.*[/\ ](ba)?sh$'\n' ]] && echo "shell $file" ;;
	esac
done <<<"$tracked" | sort)
actual=$(sort "$BUILD/lint-files.txt")
[[ $actual == "$expected" ]] ||
	fail "the linters do not read what the tree holds: $(diff <(echo "$expected") <(echo "$actual"))"
echo "$(wc -l <<<"$actual") files linted"
