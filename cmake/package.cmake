# SPDX-FileCopyrightText: 2026 The randrange developers
# SPDX-License-Identifier: MIT
# Installation and the Debian and RPM packages.
set(CPACK_PACKAGE_NAME randrange)
set(CPACK_PACKAGE_VENDOR "The randrange developers")
set(CPACK_PACKAGE_CONTACT
  "randrange maintainers <maintainers@users.noreply.c-seed-521c1937.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
# The deb and rpm checks run each 'randrange ARGS' that the description names.
file(READ doc/description CPACK_PACKAGE_DESCRIPTION)
string(STRIP "${CPACK_PACKAGE_DESCRIPTION}" CPACK_PACKAGE_DESCRIPTION)

# The copyright file covers the GCC runtime and C library code the program carries: copyright
# with every licence text; copyright.debian, for the .deb, points to /usr/share/common-licenses.
set(statically "\n .\n It is linked statically against")
if(randrange_linked STREQUAL "dynamic")
  # The system's C library is its own package, with its own copyright file.
elseif(randrange_libc STREQUAL "musl")
  set(libc_copyright "           2005-2020 Rich Felker and other contributors (musl)\n")
  set(libc_comment "${statically} musl, the C library, which is under the\n Expat licence too.")
elseif(randrange_libc STREQUAL "glibc")
  set(libc_copyright "           1991-2022 Free Software Foundation, Inc. (the GNU C Library)\n")
  set(libc_license " and LGPL-2.1+")
  set(libc_spdx " AND LGPL-2.1-or-later")
  set(libc_comment "${statically} the GNU C Library.")
  set(libc_license_template "
License: LGPL-2.1+
 The GNU C Library is free software; you can redistribute it and/or modify it
 under the terms of the GNU Lesser General Public License as published by the
 Free Software Foundation; either version 2.1 of the License, or (at your
 option) any later version.
 .
@lgpl_text@
")
else()
  set(libc_comment "${statically} the system's C library, under that library's\n own licence.")
endif()

# Sets var to file's text as a License paragraph's body: lines indented, an empty one a dot.
function(randrange_license_body var file)
  file(READ "${file}" text)
  string(STRIP "${text}" text)
  string(REPLACE "\n" "\n " text " ${text}")
  string(REGEX REPLACE "\n +\n" "\n .\n" text "${text}")
  string(REGEX REPLACE "\n +\n" "\n .\n" text "${text}")
  set(${var} "${text}" PARENT_SCOPE)
endfunction()
randrange_license_body(exception_text doc/licenses/GCC-exception-3.1)
foreach(variant IN ITEMS standalone debian)
  if(variant STREQUAL "debian")
    set(gpl_text " On Debian systems, the complete text of the GNU General Public License
 version 3 can be found in '/usr/share/common-licenses/GPL-3'.")
    set(lgpl_text " On Debian systems, the complete text of the GNU Lesser General Public License
 version 2.1 can be found in '/usr/share/common-licenses/LGPL-2.1'.")
    set(out copyright.debian)
  else()
    randrange_license_body(gpl_text doc/licenses/GPL-3)
    randrange_license_body(lgpl_text doc/licenses/LGPL-2.1)
    set(gpl_text " The GNU General Public License, version 3:\n .\n${gpl_text}")
    set(lgpl_text " The GNU Lesser General Public License, version 2.1:\n .\n${lgpl_text}")
    set(out copyright)
  endif()
  string(CONFIGURE "${libc_license_template}" libc_license_text @ONLY)
  configure_file(doc/copyright.in ${out} @ONLY)
endforeach()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS doc/licenses/GPL-3
  doc/licenses/LGPL-2.1 doc/licenses/GCC-exception-3.1 doc/description doc/changelog)

# Debian's policy (4.7.0 on) names a statically linked library's source in Static-Built-Using,
# and in Built-Using too where its licence asks for the source to stay available (LGPL glibc).
set(CPACK_RANDRANGE_BUILT_USING_FIELDS Static-Built-Using)
if(randrange_libc STREQUAL "glibc")
  list(APPEND CPACK_RANDRANGE_BUILT_USING_FIELDS Built-Using)
endif()
set(CPACK_RANDRANGE_BUILT_USING "")
if(randrange_libc_archive)
  # dpkg knows a file only by its real path.
  execute_process(COMMAND dpkg-query -S "${randrange_libc_archive}" COMMAND sed "s/: .*//"
    COMMAND xargs -r dpkg-query -W "-f=\${source:Package} (= \${source:Version})"
    OUTPUT_VARIABLE CPACK_RANDRANGE_BUILT_USING OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
endif()

# The folders install creates are readable by all whatever the umask (CMake's mkdir obeys it);
# those there before keep their modes.
set(readable OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(install_dirs ${CMAKE_INSTALL_BINDIR} ${CMAKE_INSTALL_MANDIR}/man1 ${CMAKE_INSTALL_DOCDIR})
install(CODE "
  set(randrange_new_dirs \"\")
  foreach(dir IN ITEMS ${install_dirs})
    set(path \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/\${dir}\")
    while(path AND NOT EXISTS \"\${path}\")
      list(APPEND randrange_new_dirs \"\${path}\")
      get_filename_component(path \"\${path}\" DIRECTORY)
    endwhile()
  endforeach()")
install(TARGETS randrange RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES doc/randrange.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES doc/changelog ${CMAKE_CURRENT_BINARY_DIR}/copyright
  DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(CODE "
  foreach(dir IN LISTS randrange_new_dirs)
    file(CHMOD \"\${dir}\" DIRECTORY_PERMISSIONS ${readable})
  endforeach()")
set(CPACK_STRIP_FILES ON)
set(CPACK_RANDRANGE_SOURCE_DIR "${PROJECT_SOURCE_DIR}")
set(CPACK_RANDRANGE_BINARY_DIR "${PROJECT_BINARY_DIR}")
set(CPACK_RANDRANGE_LINKED "${randrange_linked}")
set(CPACK_PRE_BUILD_SCRIPTS "${PROJECT_SOURCE_DIR}/cmake/cpack-stage.cmake")
set(CPACK_POST_BUILD_SCRIPTS "${PROJECT_SOURCE_DIR}/cmake/deb-repack.cmake")

# A target with no RPM architecture in the table (no row, or -) gets an RPM named as CMake names
# its processor, and none in a release.
set(rpm_arch "")
set(CPACK_RPM_PACKAGE_ARCHITECTURE ${CMAKE_SYSTEM_PROCESSOR})
if(target_found)
  set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE ${target_arch})
  string(REGEX REPLACE "^-$" "" rpm_arch "${target_rpm}")
endif()
if(rpm_arch)
  set(CPACK_RPM_PACKAGE_ARCHITECTURE ${rpm_arch})
endif()
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
if(randrange_linked STREQUAL "dynamic")
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
endif()
file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/rpm-changelog "${changelog_rpm}")
set(CPACK_RPM_CHANGELOG_FILE ${CMAKE_CURRENT_BINARY_DIR}/rpm-changelog)
set(CPACK_RPM_FILE_NAME RPM-DEFAULT)
# In SPDX's terms; MIT is Debian's Expat.
set(CPACK_RPM_PACKAGE_LICENSE "MIT AND GPL-3.0-or-later WITH GCC-exception-3.1${libc_spdx}")
# CPack always writes a Group; this is what rpm records for none (doc/rpmlint.toml).
set(CPACK_RPM_PACKAGE_GROUP Unspecified)
set(CPACK_PACKAGE_RELOCATABLE OFF)
set(CPACK_RPM_DEFAULT_DIR_PERMISSIONS ${readable})
# The licence stays installed where documentation is left out (rpm --excludedocs).
set(CPACK_RPM_USER_FILELIST "%license /usr/${CMAKE_INSTALL_DOCDIR}/copyright")
# A static program needs nothing, not even the loader rpm names for any PIE (rtld(GNU_HASH)).
if(NOT randrange_linked STREQUAL "dynamic")
  set(CPACK_RPM_PACKAGE_AUTOREQ no)
endif()
# RPM capitalises its summaries; Debian does not.
set(CPACK_RPM_PACKAGE_SUMMARY "Print a pseudo-random integer from a half-open range")
# The build's time and host: the release's date, and nobody's machine.
set(CPACK_RPM_SPEC_MORE_DEFINE "%define packager ${CPACK_PACKAGE_CONTACT}
%define _buildhost reproducible
%define use_source_date_epoch_as_buildtime 1
%define clamp_mtime_to_source_date_epoch 1")
set(CPACK_RPM_PACKAGE_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION}")
# The file system package owns these; a package that claims them conflicts with it.
set(CPACK_RPM_EXCLUDE_FROM_AUTO_FILELIST_ADDITION
  /usr/share/man /usr/share/man/man1 /usr/share/doc)

# CMake's package_source would archive the source folder, build folders and all.
set(CPACK_SOURCE_OUTPUT_CONFIG_FILE ${PROJECT_BINARY_DIR}/CMakeFiles/CPackSourceConfig-unused.cmake)
include(CPack)
file(REMOVE "${PROJECT_BINARY_DIR}/CPackSourceConfig.cmake")
add_custom_target(package_source
  COMMAND ${CMAKE_COMMAND} -D SRC=${PROJECT_SOURCE_DIR} -D OUT=${PROJECT_BINARY_DIR}
    -D SOURCE=${PROJECT_NAME}-${PROJECT_VERSION} -D REQUIRED=ON
    -P ${PROJECT_SOURCE_DIR}/cmake/source-tarball.cmake
  COMMENT "Making ${PROJECT_NAME}-${PROJECT_VERSION}.tar.gz, the source tarball" VERBATIM)
if(randrange_linked STREQUAL "musl")
  set(tarball_target "${target_musl}")
elseif(target_found)
  set(tarball_target "${target_gnu}")
else()
  randrange_ask_compiler(tarball_target -dumpmachine)
endif()
add_custom_target(dist
  COMMAND ${CMAKE_COMMAND} -D BUILD=${PROJECT_BINARY_DIR} -D CPACK=${CMAKE_CPACK_COMMAND}
    -D SOURCE=${PROJECT_NAME}-${PROJECT_VERSION}
    -D NAME=${PROJECT_NAME}-${PROJECT_VERSION}-${tarball_target} "-D RPM_ARCH=${rpm_arch}"
    -P ${PROJECT_SOURCE_DIR}/cmake/dist.cmake
  DEPENDS randrange VERBATIM)
