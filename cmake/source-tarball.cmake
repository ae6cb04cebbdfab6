# SPDX-FileCopyrightText: 2026 The randrange developers
# SPDX-License-Identifier: MIT
# Makes OUT/SOURCE.tar.gz, the committed tree of the git checkout SRC, the same bytes from any
# clone under any umask and time zone. Where SRC is no checkout of its own it says why, and with
# REQUIRED fails; without OUT it only says so.
#   cmake -D SRC=. -D OUT=build/dist -D SOURCE=randrange-VERSION -P cmake/source-tarball.cmake
execute_process(COMMAND git -C "${SRC}" rev-parse --show-toplevel
  OUTPUT_VARIABLE top ERROR_VARIABLE said RESULT_VARIABLE failed OUTPUT_STRIP_TRAILING_WHITESPACE)
string(STRIP "${said}" said)
file(REAL_PATH "${SRC}" src)
set(why "")
if(NOT failed MATCHES "^[0-9]+$")
  set(why "git, which reads ${src} as a checkout, did not run (${failed})")
elseif(failed)
  set(why "git does not read ${src} as a checkout (${said})")
elseif(NOT top STREQUAL src)
  set(why "${src} is no git checkout of its own, but a folder of ${top}")
endif()
if(why AND REQUIRED)
  message(FATAL_ERROR "no source tarball: ${why}")
elseif(why)
  message(STATUS "no source tarball: ${why}")
elseif(DEFINED OUT)
  execute_process(COMMAND git -C "${src}" diff --quiet HEAD RESULT_VARIABLE changed)
  if(changed)
    message(STATUS "the source tarball holds the committed tree, without the changes in ${src}")
  endif()
  execute_process(
    COMMAND git -C "${src}" -c tar.umask=0022 -c core.autocrlf=false
      archive --format=tar "--prefix=${SOURCE}/" HEAD
    COMMAND gzip -9 -n
    OUTPUT_FILE "${OUT}/${SOURCE}.tar.gz" COMMAND_ERROR_IS_FATAL ANY)
endif()
