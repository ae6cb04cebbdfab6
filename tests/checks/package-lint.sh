#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The randrange developers
# SPDX-License-Identifier: MIT
# Judges packages by lintian's and rpmlint's exit status.
#   usage: package-lint.sh PACKAGE...
set -euo pipefail
export LC_ALL=C
debs=() rpms=()
for package; do
	case $package in
	*.deb) debs+=("$package") ;;
	*.rpm) rpms+=("$package") ;;
	*) echo "package-lint: not a package: $package" >&2; exit 2 ;;
	esac
done
((${#debs[@]} == 0)) || lintian --fail-on error,warning --info "${debs[@]}"
((${#rpms[@]} == 0)) || rpmlint --strict -c "$(dirname "$0")/../../doc/rpmlint.toml" "${rpms[@]}"
