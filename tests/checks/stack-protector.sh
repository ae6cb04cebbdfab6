#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The randrange developers
# SPDX-License-Identifier: MIT
# Checks that the stack protector is in the program as shipped, stripped, on the build's own
# architecture: main calls __stack_chk_fail when its canary is gone (the relocation in $2, the
# compiled main, names it on every architecture, even where the call goes through the GOT),
# the program's main calls it too, and stripping $1 as an install does leaves its code as it
# was. Tools that look at the stripped program alone cannot see this: it has no symbols.
# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$(dirname "$0")/lib.sh"
bin=$1 obj=$2
: "${OBJDUMP:?}" "${OBJCOPY:?}" "${STRIP:?}"
need readelf:binutils
# The disassembly of main in $1, with its relocations, up to its end, past the local labels
# that some architectures' objects keep. GNU objdump names the symbol with --disassemble=, LLVM's
# (which CMake takes for clang where it is installed) with --disassemble-symbols=.
only_main=--disassemble=main
[[ $("$OBJDUMP" --version) == *LLVM* ]] && only_main=--disassemble-symbols=main
main_of() { "$OBJDUMP" -r "$only_main" "$1"; }
compiled=$(main_of "$obj")
[[ $compiled == *'<main>:'* ]] || fail "no main in $obj"
grep -q '__stack_chk_fail' <<<"$compiled" || fail "main in $obj never calls __stack_chk_fail"
# The program's main calls __stack_chk_fail by name (directly or through the PLT), or, where
# the call goes through the GOT, is that compiled main: the same size, as the object's own
# symbol table gives it (nm reads a fat LTO object's IR, where every size is 0). Under
# link-time optimisation the program's main is compiled at the link, not from that code, so
# only the call by name can prove it.
linked=$(main_of "$bin")
[[ $linked == *'<main>:'* ]] || fail "no main in $bin"
if [[ $linked != *'<__stack_chk_fail'[@\>]* ]]; then
	readelf -SW "$obj" | grep -q '\.gnu\.lto_' &&
		fail "$bin's main was compiled at the link from the LTO code of $obj, and calls no" \
			"__stack_chk_fail"
	size() { readelf -sW "$1" | awk '$4 == "FUNC" && $8 == "main" { print $3 }'; }
	[[ -n $(size "$bin") && $(size "$obj") == "$(size "$bin")" ]] ||
		fail "main in $bin is not the compiled main of $obj, and calls no __stack_chk_fail by name"
fi
"$STRIP" -o "$tmp/stripped" "$bin"
for f in "$bin" "$tmp/stripped"; do
	"$OBJCOPY" -O binary --only-section=.text "$f" "$tmp/$(basename "$f").text"
done
cmp "$tmp/$(basename "$bin").text" "$tmp/stripped.text" || fail "stripping $bin changed its code"
echo "main calls __stack_chk_fail, in $bin stripped too"
