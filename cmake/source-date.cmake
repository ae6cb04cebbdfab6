# SPDX-FileCopyrightText: 2026 The randrange developers
# SPDX-License-Identifier: MIT
# SOURCE_DATE_EPOCH, unless set, is doc/changelog's newest date, as Debian has it.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
  include("${CMAKE_CURRENT_LIST_DIR}/changelog.cmake")
  set(ENV{SOURCE_DATE_EPOCH} "${changelog_epoch}")
endif()
