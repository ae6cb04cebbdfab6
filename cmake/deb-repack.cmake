# SPDX-FileCopyrightText: 2026 The randrange developers
# SPDX-License-Identifier: MIT
# Run by cpack after it has built the .deb: packs it again with dpkg-deb, which takes its times
# from SOURCE_DATE_EPOCH (CPack's ar members carry the umask), with the Built-Using fields.
foreach(deb IN LISTS CPACK_PACKAGE_FILES)
  if(NOT deb MATCHES "\\.deb$")
    continue()
  endif()
  set(tree "${deb}.tree")
  file(REMOVE_RECURSE "${tree}")
  execute_process(COMMAND dpkg-deb --raw-extract "${deb}" "${tree}" COMMAND_ERROR_IS_FATAL ANY)
  execute_process(COMMAND chmod -R u=rwX,go=rX "${tree}" COMMAND_ERROR_IS_FATAL ANY)
  if(CPACK_RANDRANGE_BUILT_USING)
    file(READ "${tree}/DEBIAN/control" control)
    string(STRIP "${control}" control)
    foreach(field IN LISTS CPACK_RANDRANGE_BUILT_USING_FIELDS)
      string(APPEND control "\n${field}: ${CPACK_RANDRANGE_BUILT_USING}")
    endforeach()
    file(WRITE "${tree}/DEBIAN/control" "${control}\n")
  endif()
  execute_process(COMMAND dpkg-deb --root-owner-group --build "${tree}" "${deb}"
    OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
  file(REMOVE_RECURSE "${tree}")
endforeach()
