# SPDX-FileCopyrightText: 2026 The randrange developers
# SPDX-License-Identifier: MIT
# Cross-building for the Debian architecture RANDRANGE_ARCH, a row of architectures.txt, with
# Debian's GNU-g++, or (RANDRANGE_CLANG) clang with that toolchain's linker and libraries, and
# the multiarch libgtest-dev:ARCH and musl-dev:ARCH. The tests run on the target's own kernel;
# under qemu-user with -DCMAKE_CROSSCOMPILING_EMULATOR="EMULATOR;-L;/usr/GNU" (the row's).
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES RANDRANGE_ARCH RANDRANGE_CLANG)
include(${CMAKE_CURRENT_LIST_DIR}/architectures.cmake)
randrange_architecture(target arch "${RANDRANGE_ARCH}")
if(NOT target_found)
  message(FATAL_ERROR "RANDRANGE_ARCH names no architecture of "
    "${CMAKE_CURRENT_LIST_DIR}/architectures.txt ('${RANDRANGE_ARCH}'): the cross presets "
    "take it from the environment, as in RANDRANGE_ARCH=armhf cmake --workflow --preset cross")
endif()
set(CMAKE_SYSTEM_NAME Linux)
string(REGEX REPLACE "-.*" "" CMAKE_SYSTEM_PROCESSOR "${target_gnu}")
if(RANDRANGE_CLANG)
  set(CMAKE_CXX_COMPILER clang++)
  set(CMAKE_CXX_COMPILER_TARGET ${target_gnu})
  # The target's binutils, which CMake does not take from the target by itself for clang.
  foreach(tool IN ITEMS objcopy objdump nm strip)
    string(TOUPPER ${tool} name)
    set(CMAKE_${name} ${target_gnu}-${tool})
  endforeach()
else()
  set(CMAKE_CXX_COMPILER ${target_gnu}-g++)
endif()
