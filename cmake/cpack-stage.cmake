# SPDX-FileCopyrightText: 2026 The randrange developers
# SPDX-License-Identifier: MIT
# Run by cpack on its staging tree, before each package, which carries the date of its release.
# Debian ships manual pages and changelogs gzipped, points to /usr/share/common-licenses, and
# has a static binary's lintian override.
set(ENV{LC_ALL} C)
include("${CPACK_RANDRANGE_SOURCE_DIR}/cmake/source-date.cmake")
file(GLOB_RECURSE files "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*")
list(FILTER files INCLUDE REGEX "/share/(man/man[1-9]/[^/]+\\.[1-9]|doc/[^/]+/changelog)$")
foreach(file IN LISTS files)
  execute_process(COMMAND gzip -9 -n -f "${file}" RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "gzip failed on ${file}")
  endif()
endforeach()
set(share "${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}/share")
if(CPACK_GENERATOR STREQUAL "DEB")
  if(NOT EXISTS "${share}/doc/randrange/copyright")
    message(FATAL_ERROR "no copyright file under ${share} in the staging tree")
  endif()
  configure_file("${CPACK_RANDRANGE_BINARY_DIR}/copyright.debian"
    "${share}/doc/randrange/copyright" COPYONLY)
endif()
if(CPACK_GENERATOR STREQUAL "DEB" AND NOT CPACK_RANDRANGE_LINKED STREQUAL "dynamic")
  configure_file("${CPACK_RANDRANGE_SOURCE_DIR}/doc/randrange.lintian-overrides"
    "${share}/lintian/overrides/randrange" COPYONLY)
endif()
