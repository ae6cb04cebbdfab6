# Makes OUT/SOURCE.tar.gz, the source tarball: the committed tree of the git checkout SRC, as
# git archive makes it, in one folder SOURCE. Its modes are git's default (tar.umask 0002), its times
# the commit's, and gzip records neither a name nor a time, so that any clone of the same commit
# packs the same bytes under any umask and time zone. Where SRC is no git checkout of its own,
# as in an unpacked source tarball, it makes nothing and says why.
#   cmake -D SRC=. -D OUT=build/dist -D SOURCE=randrange-1.4.0 -P cmake/source-tarball.cmake
# dist.cmake includes it.
execute_process(COMMAND git -C "${SRC}" rev-parse --show-toplevel
  OUTPUT_VARIABLE top ERROR_VARIABLE said RESULT_VARIABLE failed OUTPUT_STRIP_TRAILING_WHITESPACE)
string(STRIP "${said}" said)
file(REAL_PATH "${SRC}" src)
set(why "")
if(failed)
  set(why "git does not read ${src} as a checkout (${said})")
elseif(NOT top STREQUAL src)
  set(why "${src} is no git checkout of its own, but a folder of ${top}")
endif()
if(why)
  message(STATUS "no source tarball: ${why}")
else()
  execute_process(COMMAND git -C "${src}" diff --quiet HEAD RESULT_VARIABLE changed)
  if(changed)
    message(STATUS "the source tarball holds the committed tree, without the changes in ${src}")
  endif()
  execute_process(
    COMMAND git -C "${src}" -c tar.umask=0002 -c core.autocrlf=false
      archive --format=tar "--prefix=${SOURCE}/" HEAD
    COMMAND gzip -9 -n
    OUTPUT_FILE "${OUT}/${SOURCE}.tar.gz" COMMAND_ERROR_IS_FATAL ANY)
endif()
