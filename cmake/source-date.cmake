# SPDX-FileCopyrightText: 2026 The randrange developers
# SPDX-License-Identifier: MIT
# Sets SOURCE_DATE_EPOCH, unless set, to the newest entry's date in doc/changelog, as Debian
# does, so that any copy of one release packs the same bytes.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
  include("${CMAKE_CURRENT_LIST_DIR}/changelog.cmake")
  set(ENV{SOURCE_DATE_EPOCH} "${changelog_epoch}")
endif()
