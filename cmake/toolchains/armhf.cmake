# 32-bit ARM phones (Android's armeabi-v7a; Debian's armhf: ARMv7, VFPv3-D16, hard float):
# cmake -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/armhf.cmake
set(CMAKE_SYSTEM_PROCESSOR armv7l)
set(FIZZLE_CROSS_TRIPLET arm-linux-gnueabihf)
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-arm)
include(${CMAKE_CURRENT_LIST_DIR}/DebianCross.cmake)
# GCC notes that the passing of some structures changed in GCC 7.1: it concerns
# linking with code built by older compilers, of which there is none here.
string(APPEND CMAKE_CXX_FLAGS_INIT " -Wno-psabi")
