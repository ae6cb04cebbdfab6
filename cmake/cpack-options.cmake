# SPDX-FileCopyrightText: 2026 The randrange developers
# SPDX-License-Identifier: MIT
# Read by cpack before each generator: packages carry the date of their release.
set(ENV{LC_ALL} C)
include("${CPACK_RANDRANGE_SOURCE_DIR}/cmake/source-date.cmake")
if(NOT CPACK_GENERATOR STREQUAL "DEB")
  set(CPACK_POST_BUILD_SCRIPTS "")
endif()
