#!/usr/bin/env bash
# Checks that the stack protector is in the program as shipped, stripped, on the build's own
# architecture: main calls __stack_chk_fail when its canary is gone (the relocation in $2, the
# compiled main, names it on every architecture, even where the call goes through the GOT),
# the program's main is that main, and stripping $1 as an install does leaves its code as it
# was. Tools that look at the stripped program alone cannot see this: it has no symbols.
# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$(dirname "$0")/lib.sh"
bin=$1 obj=$2
: "${OBJDUMP:?}" "${OBJCOPY:?}" "${NM:?}" "${STRIP:?}"
# The disassembly of main in $1, with its relocations, up to its end, past the local labels
# that some architectures' objects keep. GNU objdump names the symbol with --disassemble=, LLVM's
# (which CMake takes for clang where it is installed) with --disassemble-symbols=.
only_main=--disassemble=main
[[ $("$OBJDUMP" --version) == *LLVM* ]] && only_main=--disassemble-symbols=main
main_of() { "$OBJDUMP" -r "$only_main" "$1"; }
compiled=$(main_of "$obj")
[[ $compiled == *'<main>:'* ]] || fail "no main in $obj"
grep -q '__stack_chk_fail' <<<"$compiled" || fail "main in $obj never calls __stack_chk_fail"
# The program's main is that main: the same size, or, where the linker relaxed its calls and so
# shrank it (RISC-V, LoongArch), one that calls __stack_chk_fail by name.
size() { "$NM" -S "$1" | awk '$4 == "main" { print $2 }'; }
[[ -n $(size "$bin") && ($(size "$obj") == "$(size "$bin")" || $(main_of "$bin") == *'<__stack_chk_fail>'*) ]] ||
	fail "main in $bin is not the compiled main of $obj"
"$STRIP" -o "$tmp/stripped" "$bin"
for f in "$bin" "$tmp/stripped"; do
	"$OBJCOPY" -O binary --only-section=.text "$f" "$tmp/$(basename "$f").text"
done
cmp "$tmp/$(basename "$bin").text" "$tmp/stripped.text" || fail "stripping $bin changed its code"
echo "main calls __stack_chk_fail, in $bin stripped too"
