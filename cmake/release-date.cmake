# Sets SOURCE_DATE_EPOCH, unless it is set already, to the date of the release: the newest entry
# of doc/changelog, as Debian's packages take it, not that of the build or of a file, so that a
# clone, a copy or a tarball of one release packs the same bytes.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
  file(STRINGS "${CMAKE_CURRENT_LIST_DIR}/../doc/changelog" trailers REGEX "^ -- .*>  ")
  list(GET trailers 0 newest)
  string(REGEX REPLACE "^ -- .*>  " "" date "${newest}")
  execute_process(COMMAND date -u -d "${date}" +%s
    OUTPUT_VARIABLE epoch OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE failed)
  if(failed OR NOT epoch MATCHES "^[0-9]+$")
    message(FATAL_ERROR "no date in the newest entry of doc/changelog: '${newest}'")
  endif()
  set(ENV{SOURCE_DATE_EPOCH} "${epoch}")
endif()
