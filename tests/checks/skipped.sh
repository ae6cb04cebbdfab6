#!/bin/sh
# SPDX-FileCopyrightText: 2026 The randrange developers
# SPDX-License-Identifier: MIT
# CTest's summary says only that a check was skipped: empties $2 before the tests, prints it after.
case $1 in
before) rm -f "$2" ;;
after) [ ! -f "$2" ] || cat "$2" ;;
esac
