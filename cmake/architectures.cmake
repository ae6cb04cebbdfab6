# SPDX-FileCopyrightText: 2026 The randrange developers
# SPDX-License-Identifier: MIT
# Sets prefix_COLUMN to each field of the row whose column has the value given, as
# architectures.sh reads the table, and prefix_found to whether there is one.
function(randrange_architecture prefix column value)
  execute_process(
    COMMAND bash "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/architectures.sh" ${column} "${value}"
    OUTPUT_VARIABLE said RESULT_VARIABLE failed ERROR_VARIABLE error)
  if(failed EQUAL 2)
    message(FATAL_ERROR "${error}")
  endif()
  set(${prefix}_found FALSE PARENT_SCOPE)
  if(failed)
    return()
  endif()
  string(REGEX MATCHALL "[^\n]+" lines "${said}")
  foreach(line IN LISTS lines)
    string(REGEX MATCH "^([a-z]+)=(.*)$" _ "${line}")
    set(${prefix}_${CMAKE_MATCH_1} "${CMAKE_MATCH_2}" PARENT_SCOPE)
  endforeach()
  set(${prefix}_found TRUE PARENT_SCOPE)
endfunction()
