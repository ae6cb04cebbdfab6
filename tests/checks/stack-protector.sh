# SPDX-FileCopyrightText: 2026 The randrange developers
# SPDX-License-Identifier: MIT
# Checks that main calls __stack_chk_fail in object $2, in program $1, and once $1 is stripped.
bin=$1 obj=$2
: "${OBJDUMP:?}" "${OBJCOPY:?}" "${STRIP:?}"
need readelf:binutils
# LLVM's objdump (CMake's for clang) names the symbol to disassemble otherwise.
only_main=--disassemble=main
[[ $("$OBJDUMP" --version) == *LLVM* ]] && only_main=--disassemble-symbols=main
main_of() { "$OBJDUMP" -r "$only_main" "$1"; }
compiled=$(main_of "$obj")
[[ $compiled == *'<main>:'* ]] || fail "no main in $obj"
grep -q '__stack_chk_fail' <<<"$compiled" || fail "main in $obj never calls __stack_chk_fail"
# Where the call goes through the GOT, the linked main must be the compiled one, of its size (nm
# would read a fat LTO object's IR, sizes 0); under LTO it is compiled at the link, unproven.
linked=$(main_of "$bin")
[[ $linked == *'<main>:'* ]] || fail "no main in $bin"
if [[ $linked != *'<__stack_chk_fail'[@\>]* ]]; then
	readelf -SW "$obj" | grep -q '\.gnu\.lto_' &&
		fail "$bin's main was compiled at the link from the LTO code of $obj, and calls" \
			"no __stack_chk_fail"
	size() { readelf -sW "$1" | awk '$4 == "FUNC" && $8 == "main" { print $3 }'; }
	[[ -n $(size "$bin") && $(size "$obj") == "$(size "$bin")" ]] ||
		fail "main in $bin is not the compiled main of $obj, and calls no" \
			"__stack_chk_fail by name"
fi
"$STRIP" -o "$TMPDIR/stripped" "$bin"
for f in "$bin" "$TMPDIR/stripped"; do
	"$OBJCOPY" -O binary --only-section=.text "$f" "$TMPDIR/$(basename "$f").text"
done
cmp "$TMPDIR/$(basename "$bin").text" "$TMPDIR/stripped.text" ||
	fail "stripping $bin changed its code"
echo "main calls __stack_chk_fail, in $bin stripped too"
