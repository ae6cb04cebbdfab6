# SPDX-FileCopyrightText: 2026 The randrange developers
# SPDX-License-Identifier: MIT
# Checks that the build linked musl, as it does wherever musl is installed for its target.
[[ $LINKED == musl ]] ||
	skip "this build is linked '$LINKED': configure found no musl for its target" \
		"(Debian package musl-dev)"
echo "$BUILD links musl"
