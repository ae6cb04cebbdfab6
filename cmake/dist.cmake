# SPDX-FileCopyrightText: 2026 The randrange developers
# SPDX-License-Identifier: MIT
# The dist target's: one build's files of a release in BUILD/dist: SOURCE.tar.gz; the .deb; the
# RPM, where RPM_ARCH names one; and NAME.tar.gz, a folder NAME with the stripped program, its
# manual, copyright file and the README less what only a clone has (<!-- clone -->).
include("${CMAKE_CURRENT_LIST_DIR}/source-date.cmake")
set(ENV{LC_ALL} C)
set(out "${BUILD}/dist")
set(work "${BUILD}/_dist")
file(REMOVE_RECURSE "${out}" "${work}")
file(MAKE_DIRECTORY "${out}")
set(SRC "${CMAKE_CURRENT_LIST_DIR}/..")
set(OUT "${out}")
include("${CMAKE_CURRENT_LIST_DIR}/source-tarball.cmake")
set(generators DEB)
if(RPM_ARCH)
  list(APPEND generators RPM)
endif()
foreach(generator IN LISTS generators)
  execute_process(COMMAND "${CPACK}" -G ${generator} -B "${work}/${generator}"
    WORKING_DIRECTORY "${BUILD}" OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
  string(TOLOWER ${generator} extension)
  file(GLOB packages "${work}/${generator}/*.${extension}")
  if(NOT packages)
    message(FATAL_ERROR "cpack -G ${generator} made no .${extension} in ${work}/${generator}")
  endif()
  file(COPY ${packages} DESTINATION "${out}")
endforeach()
# The tarball takes its files from an install, stripped as the packages' are.
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD}" --prefix "${work}/prefix" --strip
  OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
set(folder "${work}/tar/${NAME}")
file(MAKE_DIRECTORY "${folder}")
foreach(file IN ITEMS bin/randrange share/man/man1/randrange.1 share/doc/randrange/copyright)
  file(COPY "${work}/prefix/${file}" DESTINATION "${folder}")
endforeach()
execute_process(COMMAND sed "/^<!-- clone -->$/,/^<!-- \\/clone -->$/d"
  "${CMAKE_CURRENT_LIST_DIR}/../README.md" OUTPUT_FILE "${folder}/README.md"
  COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND chmod -R u=rwX,go=rX "${work}/tar" COMMAND_ERROR_IS_FATAL ANY)
execute_process(
  COMMAND tar --create --format=gnu --sort=name --owner=0 --group=0 --numeric-owner
    "--mtime=@$ENV{SOURCE_DATE_EPOCH}" -C "${work}/tar" "${NAME}"
  COMMAND gzip -9 -n
  OUTPUT_FILE "${out}/${NAME}.tar.gz" COMMAND_ERROR_IS_FATAL ANY)
file(REMOVE_RECURSE "${work}")
