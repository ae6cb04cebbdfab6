# Reads architectures.txt beside it, the table of architectures.

# Sets prefix_COLUMN to each field of the row whose column has the value given, and prefix_found
# to whether there is one.
function(randrange_architecture prefix column value)
  set(columns arch triplet musl uname rpm emulator releases elf kernel console qemu)
  list(FIND columns ${column} at)
  file(STRINGS "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/architectures.txt" rows REGEX "^[a-z0-9]")
  foreach(row IN LISTS rows)
    string(REGEX REPLACE " +" ";" fields "${row}")
    list(GET fields ${at} field)
    if(field STREQUAL value)
      foreach(name IN LISTS columns)
        list(FIND columns ${name} i)
        list(GET fields ${i} field)
        set(${prefix}_${name} "${field}" PARENT_SCOPE)
      endforeach()
      set(${prefix}_found TRUE PARENT_SCOPE)
      return()
    endif()
  endforeach()
  set(${prefix}_found FALSE PARENT_SCOPE)
endfunction()
