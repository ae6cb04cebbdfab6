# SPDX-FileCopyrightText: 2026 The randrange developers
# SPDX-License-Identifier: MIT
# Which C library randrange links, and how: by default a static-pie against Debian's musl for
# the target, else against the system C library; BUILDING.md lists the options. Sets
# target_found and target_COLUMN (the target's row of architectures.txt), randrange_linked
# (musl, static or dynamic), randrange_libc (glibc, musl or unknown), randrange_libc_archive (the
# libc.a a static build embeds) and randrange_link_libc(target).
include(CheckLinkerFlag)
option(RANDRANGE_STATIC "Link randrange as a static position-independent executable" ON)
option(RANDRANGE_MUSL "Link the static randrange against musl where it is installed" ON)

# The compiler as the build runs it ("ccache g++"), with all that changes its answers (-m32).
separate_arguments(randrange_compiler UNIX_COMMAND
  "${CMAKE_CXX_COMPILER_ARG1} ${randrange_caller_flags}")
set(options "--target=${CMAKE_CXX_COMPILER_TARGET}" "--sysroot=${CMAKE_SYSROOT}")
list(FILTER options EXCLUDE REGEX "=$")
list(PREPEND randrange_compiler ${CMAKE_CXX_COMPILER})
list(APPEND randrange_compiler ${options})
function(randrange_ask_compiler var)
  execute_process(COMMAND ${randrange_compiler} ${ARGN}
    OUTPUT_VARIABLE out OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  set(${var} "${out}" PARENT_SCOPE)
endfunction()
include(${CMAKE_CURRENT_LIST_DIR}/architectures.cmake)

# The target's row: a cross build's, or that of the multiarch folder the compiler names (clang
# 19 names none: then its target, or the library folder CMake found).
if(NOT target_found)
  randrange_ask_compiler(triplet -print-multiarch)
  set(triplets ${triplet} ${CMAKE_CXX_COMPILER_TARGET} ${CMAKE_LIBRARY_ARCHITECTURE})
  list(POP_FRONT triplets triplet)
  randrange_architecture(target multiarch "${triplet}")
  if(NOT target_found)
    randrange_architecture(target gnu "${triplet}")
  endif()
endif()
set(randrange_linked dynamic)
if(RANDRANGE_STATIC AND RANDRANGE_MUSL)
  set(missing "")
  if(NOT target_found AND NOT triplet MATCHES "^[a-z0-9_]+-linux-[a-z0-9_]+$")
    set(missing "the compiler names no Linux multiarch triplet ('${triplet}') to look for musl by")
  elseif(NOT target_found)
    set(missing "cmake/architectures.txt has no architecture '${triplet}' to look for musl by")
  else()
    set(musl_include "${CMAKE_SYSROOT}/usr/include/${target_musldir}")
    set(musl_lib "${CMAKE_SYSROOT}/usr/lib/${target_musldir}")
    find_path(RANDRANGE_MUSL_INCLUDE stdio.h PATHS "${musl_include}"
      NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH DOC "musl's headers")
    find_path(RANDRANGE_MUSL_LIB libc.a PATHS "${musl_lib}"
      NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH DOC "musl's libc.a and start files")
    if(NOT RANDRANGE_MUSL_INCLUDE OR NOT RANDRANGE_MUSL_LIB OR
       NOT EXISTS "${RANDRANGE_MUSL_LIB}/rcrt1.o")
      string(CONCAT missing "musl for ${target_arch} not found in ${musl_include} and ${musl_lib} "
        "(Debian package musl-dev)")
    endif()
  endif()
  # A musl link names the compiler's own start files and runtime one by one.
  if(NOT missing)
    randrange_ask_compiler(gcc_include -print-file-name=include)
    randrange_ask_compiler(crtbegin -print-file-name=crtbeginS.o)
    randrange_ask_compiler(crtend -print-file-name=crtendS.o)
    randrange_ask_compiler(libgcc -print-libgcc-file-name)
    randrange_ask_compiler(libgcc_eh -print-file-name=libgcc_eh.a)
    foreach(name IN ITEMS gcc_include crtbegin crtend libgcc libgcc_eh)
      if(NOT IS_ABSOLUTE "${${name}}" OR NOT EXISTS "${${name}}")
        set(missing "the compiler does not know where its ${name} is ('${${name}}')")
        break()
      endif()
    endforeach()
  endif()
  if(missing)
    message(STATUS "randrange: ${missing}; linking a static-pie against the system C library")
  else()
    set(randrange_linked musl)
  endif()
endif()
if(RANDRANGE_STATIC AND NOT randrange_linked STREQUAL "musl")
  check_linker_flag(CXX -static-pie have_static_pie)
  if(have_static_pie)
    set(randrange_linked static)
  else()
    message(STATUS "randrange: the toolchain cannot link -static-pie; linking a dynamic PIE")
  endif()
endif()
set(randrange_libc_archive "")
if(randrange_linked STREQUAL "musl")
  set(randrange_libc_archive "${RANDRANGE_MUSL_LIB}/libc.a")
elseif(randrange_linked STREQUAL "static")
  randrange_ask_compiler(randrange_libc_archive -print-file-name=libc.a)
  file(REAL_PATH "${randrange_libc_archive}" randrange_libc_archive)
else()
  include(CheckPIESupported)
  check_pie_supported()
endif()

# Which C library that is, asked of its headers: glibc names itself; musl marks its types.
include(CheckCXXSourceCompiles)
set(CMAKE_REQUIRED_QUIET ON)
if(randrange_linked STREQUAL "musl")
  set(CMAKE_REQUIRED_FLAGS "-nostdinc -isystem ${RANDRANGE_MUSL_INCLUDE} -isystem ${gcc_include}")
endif()
# Whether the headers pass the preprocessor test after including header; cached for each
# linkage, as a build can turn to another (RANDRANGE_MUSL, musl-dev installed since).
function(randrange_probe var header test)
  check_cxx_source_compiles("#include <${header}>\n#if !(${test})\n#error\n#endif
int main() { return 0; }" ${var}_${randrange_linked})
  set(${var} ${${var}_${randrange_linked}} PARENT_SCOPE)
endfunction()
randrange_probe(randrange_has_glibc stdio.h "defined(__GLIBC__) && !defined(__UCLIBC__)")
randrange_probe(randrange_has_musl stdio.h "!defined(__GLIBC__) && !defined(__UCLIBC__) && \
  !defined(__BIONIC__) && defined(__DEFINED_FILE)")
set(randrange_libc unknown)
if(randrange_has_glibc)
  set(randrange_libc glibc)
elseif(randrange_has_musl)
  set(randrange_libc musl)
endif()
# A static musl start-up applies packed relative relocations (Fedora's -z pack-relative-relocs)
# only from 1.2.4, whose elf.h names them; an older one crashes before main, so none are packed.
set(randrange_unpacked_relocs "")
if(randrange_linked STREQUAL "musl")
  randrange_probe(randrange_musl_has_relr elf.h "defined(DT_RELR)")
  if(NOT randrange_musl_has_relr)
    check_linker_flag(CXX LINKER:-z,nopack-relative-relocs randrange_ld_takes_nopack)
    if(randrange_ld_takes_nopack)
      set(randrange_unpacked_relocs LINKER:-z,nopack-relative-relocs)
    endif()
  endif()
endif()
unset(CMAKE_REQUIRED_FLAGS)
unset(CMAKE_REQUIRED_QUIET)
set(linking "a static-pie")
if(randrange_linked STREQUAL "dynamic")
  set(linking "a dynamic PIE")
endif()
message(STATUS "randrange: C library: ${randrange_libc}, ${linking}")
set(RANDRANGE_LINKED "${randrange_linked}" CACHE INTERNAL
  "How randrange is linked: musl, static or dynamic")
set(RANDRANGE_LIBC "${randrange_libc}" CACHE INTERNAL "The C library randrange is linked with")

# Compiles and links target against the C library chosen above.
function(randrange_link_libc target)
  set_target_properties(${target} PROPERTIES POSITION_INDEPENDENT_CODE ON)
  if(randrange_linked STREQUAL "musl")
    # The compiler's own headers (stddef.h and the like) after musl's, as musl-gcc has them.
    target_compile_options(${target} PRIVATE -nostdinc
      "SHELL:-isystem ${RANDRANGE_MUSL_INCLUDE}" "SHELL:-isystem ${gcc_include}")
    # Debian's musl-gcc ignores -static-pie, so the start files are named here, in the order
    # the compiler driver would put them. ARM's unwinding tables want the personality routine
    # in libgcc_eh, and libgcc calls back into the C library, hence one group of the three.
    target_link_options(${target} PRIVATE -nostdlib -static-pie LINKER:--no-dynamic-linker
      ${randrange_unpacked_relocs} ${RANDRANGE_MUSL_LIB}/rcrt1.o ${RANDRANGE_MUSL_LIB}/crti.o
      ${crtbegin})
    target_link_libraries(${target} PRIVATE -Wl,--start-group ${randrange_libc_archive}
      ${libgcc} ${libgcc_eh} -Wl,--end-group ${crtend} ${RANDRANGE_MUSL_LIB}/crtn.o)
  else()
    # Only glibc fortifies, and only with the optimiser. A level the caller chose stays.
    if(randrange_libc STREQUAL "glibc" AND NOT randrange_caller_flags MATCHES "_FORTIFY_SOURCE")
      target_compile_options(${target} PRIVATE "$<$<NOT:$<CONFIG:Debug>>:-D_FORTIFY_SOURCE=2>")
    endif()
    if(randrange_linked STREQUAL "static")
      # GCC's ARM and MIPS drivers leave this out of -static-pie, and the result would ask
      # for a loader it does not need.
      target_link_options(${target} PRIVATE -static-pie LINKER:--no-dynamic-linker)
    endif()
  endif()
endfunction()
