# Cross-building for the Debian architecture RANDRANGE_ARCH, a row of architectures.txt beside
# this file, with Debian's cross compiler for its triplet (g++-TRIPLET); with RANDRANGE_CLANG on,
# with clang for that target, which takes that toolchain's linker, libstdc++ and start files.
# GoogleTest and musl for the target come from Debian's multiarch packages (libgtest-dev:ARCH,
# musl-dev:ARCH, after dpkg --add-architecture ARCH). The tests run on the target's own kernel
# (tests/own-kernel); to run them under qemu-user instead, give
# -DCMAKE_CROSSCOMPILING_EMULATOR="EMULATOR;-L;/usr/TRIPLET", with the row's emulator.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES RANDRANGE_ARCH RANDRANGE_CLANG)
include(${CMAKE_CURRENT_LIST_DIR}/architectures.cmake)
randrange_architecture(target arch "${RANDRANGE_ARCH}")
if(NOT target_found)
  message(FATAL_ERROR "no architecture '${RANDRANGE_ARCH}' in ${CMAKE_CURRENT_LIST_DIR}/architectures.txt")
endif()
set(CMAKE_SYSTEM_NAME Linux)
string(REGEX REPLACE "-.*" "" CMAKE_SYSTEM_PROCESSOR "${target_triplet}")
set(debian_arch ${target_arch})
set(cross_triplet ${target_triplet})
set(cross_emulator ${target_emulator})
if(RANDRANGE_CLANG)
  set(CMAKE_CXX_COMPILER clang++)
  set(CMAKE_CXX_COMPILER_TARGET ${cross_triplet})
  # The target's binutils, which CMake does not take from the target by itself for clang.
  foreach(tool IN ITEMS objcopy objdump nm strip)
    string(TOUPPER ${tool} name)
    set(CMAKE_${name} ${cross_triplet}-${tool})
  endforeach()
else()
  set(CMAKE_CXX_COMPILER ${cross_triplet}-g++)
endif()
