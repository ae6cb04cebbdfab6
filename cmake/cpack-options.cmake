# SPDX-FileCopyrightText: 2026 The randrange developers
# SPDX-License-Identifier: MIT
# Read by cpack before each generator. Packages carry the date of their release, and what is
# read of a tool's output (rpmbuild --version, say) is the C locale's, whatever the builder's.
set(ENV{LC_ALL} C)
include("${CPACK_RANDRANGE_SOURCE_DIR}/cmake/source-date.cmake")

# The .deb alone is re-packed after CPack has built it.
if(NOT CPACK_GENERATOR STREQUAL "DEB")
  set(CPACK_POST_BUILD_SCRIPTS "")
endif()
