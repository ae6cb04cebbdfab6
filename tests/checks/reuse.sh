#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The randrange developers
# SPDX-License-Identifier: MIT
# Checks that every file of the tree says its copyright and licence as REUSE (reuse.software)
# asks, so that a distribution can write its copyright file from them: reuse lint, which reads
# the files git knows.
# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$(dirname "$0")/lib.sh"
need_checkout
need reuse
reuse --root "$SRC" lint
