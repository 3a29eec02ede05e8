# The console's own toolchain: Open2x's GCC 4.1.1 with glibc 2.3.6 and SDL 1.2, which makes the old-ABI
# (OABI) programs that the console's Linux 2.4 runs. It knows C++03 only, so it builds the console's code
# (vellum and clockrun, linked statically) and nothing else: the data tools come from a native build.
#
#   VELLUM_OPEN2X_DIR  the toolchain's folder, /opt/open2x by default: compilers in bin/ as
#                      arm-open2x-linux-gcc and -g++, SDL, SDL_ttf and FreeType in lib/ and include/,
#                      and bin/sdl-config when the toolchain has one
# It may be given with -D or in the environment. The build also needs -DVELLUM_HOST_TOOLS=<the tools/ folder
# of a native build> (fontmaker, skinmaker, bookmaker).
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR arm)

if(NOT DEFINED VELLUM_OPEN2X_DIR AND DEFINED ENV{VELLUM_OPEN2X_DIR})
  set(VELLUM_OPEN2X_DIR "$ENV{VELLUM_OPEN2X_DIR}")
endif()
if(NOT VELLUM_OPEN2X_DIR)
  set(VELLUM_OPEN2X_DIR /opt/open2x)
endif()
# try_compile projects read this file again and need the same settings.
set(CMAKE_TRY_COMPILE_PLATFORM_VARIABLES VELLUM_OPEN2X_DIR)

set(open2x_prefix "${VELLUM_OPEN2X_DIR}/bin/arm-open2x-linux-")
if(NOT EXISTS "${open2x_prefix}g++" OR NOT EXISTS "${open2x_prefix}gcc")
  message(FATAL_ERROR "The Open2x toolchain was not found: there is no ${open2x_prefix}g++. "
    "Install the Open2x applications toolchain (GCC 4.1.1, glibc 2.3.6) there, or give its folder with "
    "-DVELLUM_OPEN2X_DIR=<folder>.")
endif()
set(CMAKE_C_COMPILER "${open2x_prefix}gcc")
set(CMAKE_CXX_COMPILER "${open2x_prefix}g++")
# The console's processor is an ARM920T (ARMv4T).
set(CMAKE_C_FLAGS_INIT "-mcpu=arm920t")
set(CMAKE_CXX_FLAGS_INIT "-mcpu=arm920t")

set(CMAKE_FIND_ROOT_PATH ${VELLUM_OPEN2X_DIR})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# What the project does with this toolchain: only the console's code, as C++03 (GCC 4.1 calls it
# -std=c++98), linked statically against the toolchain's own SDL.
set(VELLUM_CONSOLE_TOOLCHAIN ON)
set(VELLUM_CXX03_FLAG "-std=c++98" CACHE STRING "")
set(VELLUM_STATIC ON CACHE BOOL "")
# clockrun sets the real clock register through /dev/mem.
set(VELLUM_CONSOLE ON CACHE BOOL "")
set(VELLUM_SDL_PREFIX "${VELLUM_OPEN2X_DIR}")
