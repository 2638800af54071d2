# Cross-compiling with Debian's cross compilers against its multiarch libraries
# (/usr/lib/<triplet>, headers shared in /usr/include), the programs run by
# qemu-user. The per-architecture files set FIZZLE_CROSS_TRIPLET, the processor
# and the emulator, then include this one. Box2D comes from the prefix
# scripts/build-cross-deps filled, passed as FIZZLE_CROSS_PREFIX.

set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_C_COMPILER ${FIZZLE_CROSS_TRIPLET}-gcc)
set(CMAKE_CXX_COMPILER ${FIZZLE_CROSS_TRIPLET}-g++)
set(CMAKE_LIBRARY_ARCHITECTURE ${FIZZLE_CROSS_TRIPLET})

# Try-compiles see the same settings.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES FIZZLE_CROSS_PREFIX FIZZLE_CROSS_TRIPLET)

if(FIZZLE_CROSS_PREFIX)
  list(PREPEND CMAKE_PREFIX_PATH ${FIZZLE_CROSS_PREFIX})
endif()

# Only the target's libraries and packages, never the build machine's.
set(ENV{PKG_CONFIG_LIBDIR} "/usr/lib/${FIZZLE_CROSS_TRIPLET}/pkgconfig:/usr/share/pkgconfig")
set(ENV{PKG_CONFIG_PATH} "")
set(PKG_CONFIG_EXECUTABLE /usr/bin/pkg-config CACHE FILEPATH "pkg-config, limited to the target's libraries")
set(CMAKE_IGNORE_PATH /usr/lib/x86_64-linux-gnu /usr/lib/x86_64-linux-gnu/cmake)

# The dynamic loader and libraries of the multiarch packages are where the
# target's programs look for them, so qemu-user needs no prefix of its own.
