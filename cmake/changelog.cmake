# SPDX-FileCopyrightText: 2026 The randrange developers
# SPDX-License-Identifier: MIT
# The one reader of doc/changelog, in Debian's format: sets changelog_version and
# changelog_epoch, the newest entry's version and date, and changelog_rpm, every entry as
# rpmbuild takes it (a % doubled, as it expands macros).
file(READ "${CMAKE_CURRENT_LIST_DIR}/../doc/changelog" text)
# A semicolon or a bracket in the text would cut or join the lines of a CMake list.
string(REPLACE ";" "<semicolon>" text "${text}")
string(REPLACE "[" "<open>" text "${text}")
string(REPLACE "]" "<close>" text "${text}")
string(REPLACE "%" "%%" text "${text}")
string(REPLACE "\n" ";" text "${text}")
# Set here, so that no cached or outer value of the same name is taken for the changelog's.
set(changelog_version "")
set(changelog_epoch "")
set(changelog_rpm "")
set(items "")
foreach(line IN LISTS text)
  if(line MATCHES "^randrange \\(([^)]+)\\)")
    set(version "${CMAKE_MATCH_1}")
    if(NOT changelog_version)
      set(changelog_version "${version}")
    endif()
  elseif(line MATCHES "^  \\* (.*)")
    string(APPEND items "- ${CMAKE_MATCH_1}\n")
  elseif(line MATCHES "^    (.*)")
    string(APPEND items "  ${CMAKE_MATCH_1}\n")
  elseif(line MATCHES "^ -- (.*>)  (([A-Z][a-z]+), ([0-9]+) ([A-Z][a-z]+) ([0-9]+) .*)$")
    if(changelog_rpm)
      string(APPEND changelog_rpm "\n")
    else()
      execute_process(COMMAND date -u -d "${CMAKE_MATCH_2}" +%s
        OUTPUT_VARIABLE changelog_epoch OUTPUT_STRIP_TRAILING_WHITESPACE)
    endif()
    string(APPEND changelog_rpm "* ${CMAKE_MATCH_3} ${CMAKE_MATCH_5} ${CMAKE_MATCH_4} "
      "${CMAKE_MATCH_6} ${CMAKE_MATCH_1} - ${version}-1\n${items}")
    set(items "")
  endif()
endforeach()
string(REPLACE "<semicolon>" ";" changelog_rpm "${changelog_rpm}")
string(REPLACE "<open>" "[" changelog_rpm "${changelog_rpm}")
string(REPLACE "<close>" "]" changelog_rpm "${changelog_rpm}")
if(NOT changelog_version OR NOT changelog_epoch MATCHES "^[0-9]+$")
  message(FATAL_ERROR "doc/changelog's newest entry has no version or no date")
endif()
