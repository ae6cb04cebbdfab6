# SPDX-FileCopyrightText: 2026 The randrange developers
# SPDX-License-Identifier: MIT
# Sets SOURCE_DATE_EPOCH, unless it is set already, to the date of the release: the newest entry
# of doc/changelog, as Debian's packages take it, not that of the build or of a file, so that a
# clone, a copy or a tarball of one release packs the same bytes.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
  include("${CMAKE_CURRENT_LIST_DIR}/changelog.cmake")
  set(ENV{SOURCE_DATE_EPOCH} "${changelog_epoch}")
endif()
