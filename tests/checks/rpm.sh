# SPDX-FileCopyrightText: 2026 The randrange developers
# SPDX-License-Identifier: MIT
# Checks the RPM: licence, description, files, changelog, dependencies, and rpmlint.
need rpm rpmlint rpm2cpio cpio
rpm=$(package RPM "$TMPDIR")
[[ -f $rpm ]] || fail "cpack named no RPM"
info=$(rpm -qip "$rpm")
licence="MIT AND GPL-3.0-or-later WITH GCC-exception-3.1"
[[ $LINKED == static && $LIBC == glibc ]] && licence+=" AND LGPL-2.1-or-later"
[[ $(rpm -qp --qf '%{LICENSE}' "$rpm") == "$licence" ]] ||
	fail "$rpm's licence is '$(rpm -qp --qf '%{LICENSE}' "$rpm")', not '$licence'"
claims_hold "$(rpm -qp --qf '%{DESCRIPTION}' "$rpm")"
# cpio stops at its trailer: the padding that Debian 14's rpm2cpio writes after it is drained.
(cd "$TMPDIR" && rpm2cpio "$rpm" | { cpio -idm --quiet; cat >/dev/null; })
copyright=$TMPDIR/usr/share/doc/randrange/copyright
! grep -n 'common-licenses' "$copyright" ||
	fail "the RPM's copyright file points to Debian's licence texts"
for text in "GNU GENERAL PUBLIC LICENSE" "Version 3, 29 June 2007" \
	"GCC RUNTIME LIBRARY EXCEPTION"; do
	grep -q "$text" "$copyright" || fail "the RPM's copyright file lacks '$text'"
done
owned=$(rpm -qlp "$rpm" | grep -Ex '/usr/share/(man|man/man1|doc)') || true
[[ -z $owned ]] || fail "$rpm owns a standard directory: $owned"
bash "$(dirname "$0")/package-lint.sh" "$rpm" || fail "rpmlint finds the above in $rpm"
# doc/changelog's, every entry, newest first, a % as written (rpm would expand a macro).
said=$(rpm -qp --changelog "$rpm")
[[ $(head -n 1 <<<"$said") == "* "*" - $VERSION-1" ]] ||
	fail "the RPM's newest changelog entry is not $VERSION's: $said"
[[ $(grep -c '^\* ' <<<"$said") == $(grep -c '^randrange (' "$SRC/doc/changelog") ]] ||
	fail "the RPM's changelog does not have every entry of doc/changelog"
items=$(sed -n 's/^  \* /- /p; s/^    /  /p' "$SRC/doc/changelog")
said=$(grep -v '^\* \|^$' <<<"$said")
[[ $said == "$items" ]] ||
	fail "the RPM's changelog is not doc/changelog's: $(diff <(echo "$items") - <<<"$said")"
[[ $(rpm -qpL "$rpm") == /usr/share/doc/randrange/copyright ]] ||
	fail "the copyright file is not %license"
[[ $info != *Relocations* ]] || fail "$rpm is relocatable"
if [[ $LINKED != dynamic ]]; then
	needs=$(rpm -qp --requires "$rpm" | grep -v '^rpmlib(') || true
	[[ -z $needs ]] || fail "the static build's RPM requires: $needs"
fi
