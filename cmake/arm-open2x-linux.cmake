# The console's own toolchain: Open2x's GCC 4.1.1 with glibc 2.3.6 and SDL 1.2, which makes the old-ABI
# (OABI) programs that the console's Linux 2.4 runs. It knows C++03 only, so it builds the console's code
# (vellum and clockrun, linked statically) and nothing else: the data tools come from a native build.
#
#   VELLUM_OPEN2X_DIR  the toolchain's folder, /opt/open2x/gcc-4.1.1-glibc-2.3.6 by default, as the Open2x
#                      install lays it out: compilers in bin/ as arm-open2x-linux-gcc and -g++ (or in
#                      arm-open2x-linux/bin/), SDL, SDL_ttf and FreeType in lib/ and include/, and sdl-config
#                      in bin/ or arm-open2x-linux/bin/ when the toolchain has one. The folder may have been
#                      moved since it was built.
# It may be given with -D or in the environment. The build also needs -DVELLUM_HOST_TOOLS=<the tools/ folder
# of a native build> (fontmaker, skinmaker, bookmaker).
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR arm)

if(NOT DEFINED VELLUM_OPEN2X_DIR AND DEFINED ENV{VELLUM_OPEN2X_DIR})
  set(VELLUM_OPEN2X_DIR "$ENV{VELLUM_OPEN2X_DIR}")
endif()
if(NOT VELLUM_OPEN2X_DIR)
  set(VELLUM_OPEN2X_DIR /opt/open2x/gcc-4.1.1-glibc-2.3.6)
endif()
# try_compile projects read this file again and need the same settings.
set(CMAKE_TRY_COMPILE_PLATFORM_VARIABLES VELLUM_OPEN2X_DIR)

# The compilers' names, in the places an install puts them, the usual one first.
set(open2x_prefix "")
set(open2x_looked "")
foreach(candidate bin/arm-open2x-linux- arm-open2x-linux/bin/arm-open2x-linux- arm-open2x-linux/bin/)
  list(APPEND open2x_looked "${VELLUM_OPEN2X_DIR}/${candidate}g++")
  if(NOT open2x_prefix AND EXISTS "${VELLUM_OPEN2X_DIR}/${candidate}g++" AND EXISTS "${VELLUM_OPEN2X_DIR}/${candidate}gcc")
    set(open2x_prefix "${VELLUM_OPEN2X_DIR}/${candidate}")
  endif()
endforeach()
if(NOT open2x_prefix)
  list(JOIN open2x_looked ", " open2x_looked)
  message(FATAL_ERROR "The Open2x toolchain was not found: there is no ${open2x_looked}. "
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
