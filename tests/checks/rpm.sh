#!/usr/bin/env bash
# Checks the RPM: its licence, description, files, changelog and dependencies, and that rpmlint
# with the project's configuration exits 0 and reports nothing. Its copyright file holds every
# licence text it relies on, as an RPM system has none of Debian's.
# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$(dirname "$0")/lib.sh"
# shellcheck source=claims.sh
source "$(dirname "$0")/claims.sh"
need rpm rpmlint rpm2cpio cpio
rpm=$(package RPM "$tmp")
[[ -f $rpm ]] || fail "cpack named no RPM"
info=$(rpm -qip "$rpm")
# The program holds its own code (MIT), the GCC runtime's, and a static glibc's.
licence="MIT AND GPL-3.0-or-later WITH GCC-exception-3.1"
[[ $LINKED == static && $LIBC == glibc ]] && licence+=" AND LGPL-2.1-or-later"
[[ $(rpm -qp --qf '%{LICENSE}' "$rpm") == "$licence" ]] ||
	fail "$rpm's licence is '$(rpm -qp --qf '%{LICENSE}' "$rpm")', not '$licence'"
claims_hold "$(rpm -qp --qf '%{DESCRIPTION}' "$rpm")"
(cd "$tmp" && rpm2cpio "$rpm" | cpio -idm --quiet)
copyright=$tmp/usr/share/doc/randrange/copyright
! grep -n 'common-licenses' "$copyright" || fail "the RPM's copyright file points to Debian's licence texts"
for text in "GNU GENERAL PUBLIC LICENSE" "Version 3, 29 June 2007" "GCC RUNTIME LIBRARY EXCEPTION"; do
	grep -q "$text" "$copyright" || fail "the RPM's copyright file lacks '$text'"
done
owned=$(rpm -qlp "$rpm" | grep -Ex '/usr/share/(man|man/man1|doc)') || true
[[ -z $owned ]] || fail "$rpm owns a standard directory: $owned"
# With the project's configuration, which gives each intended finding its reason.
lint=$(rpmlint -c "$SRC/doc/rpmlint.toml" "$rpm" 2>&1) || fail "rpmlint: $lint"
findings=$(grep -E '^randrange[^:]*: [EW]: ' <<<"$lint") || true
[[ -z $findings ]] || fail "rpmlint: $findings"
# The changelog is doc/changelog's, newest first, with its version.
newest=$(sed -n '1s/^randrange (\([^)]*\)).*/\1/p' "$SRC/doc/changelog")
first=$(rpm -qp --changelog "$rpm" | head -1)
[[ $first == "* "*" - $newest-1" ]] || fail "the RPM's newest changelog entry is '$first', not $newest's"
[[ $(rpm -qp --changelog "$rpm" | grep -c '^\* ') == $(grep -c '^randrange (' "$SRC/doc/changelog") ]] ||
	fail "the RPM's changelog does not have every entry of doc/changelog"
[[ $(rpm -qpL "$rpm") == /usr/share/doc/randrange/copyright ]] || fail "the copyright file is not %license"
[[ $info != *Relocations* ]] || fail "$rpm is relocatable"
if [[ $LINKED != dynamic ]]; then
	needs=$(rpm -qp --requires "$rpm" | grep -v '^rpmlib(') || true
	[[ -z $needs ]] || fail "the static build's RPM requires: $needs"
fi
