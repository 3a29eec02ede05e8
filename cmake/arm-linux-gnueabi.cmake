# Cross build for the console's 32-bit ARM (ARMv4T) Linux.
#
#   VELLUM_ARM_TOOLCHAIN  folder the compiler lives under, as <folder>/bin/<triplet>-g++; empty for the
#                         compilers on the PATH (Debian's g++-arm-linux-gnueabi)
#   VELLUM_ARM_TRIPLET    the compiler's name prefix, arm-linux-gnueabi by default
#   VELLUM_ARM_SYSROOT    folder holding the target's SDL 1.2 and SDL_ttf as an unpacked root file
#                         system (usr/lib/..., usr/include/...); scripts/cross-arm.sh fills one from
#                         Debian's armel packages, or point it at a console SDK's libraries
#   VELLUM_ARM_LIBDIRS    further folders of target libraries for the linker, separated by ':'
#   VELLUM_ARM_FLAGS      machine flags, -march=armv4t by default
# Each may be given with -D or in the environment.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR arm)

foreach(setting VELLUM_ARM_TOOLCHAIN VELLUM_ARM_TRIPLET VELLUM_ARM_SYSROOT VELLUM_ARM_LIBDIRS VELLUM_ARM_FLAGS)
  if(NOT DEFINED ${setting} AND DEFINED ENV{${setting}})
    set(${setting} "$ENV{${setting}}")
  endif()
endforeach()
if(NOT VELLUM_ARM_TRIPLET)
  set(VELLUM_ARM_TRIPLET arm-linux-gnueabi)
endif()
if(NOT DEFINED VELLUM_ARM_FLAGS)
  set(VELLUM_ARM_FLAGS "-march=armv4t")
endif()
# try_compile projects read this file again and need the same settings.
set(CMAKE_TRY_COMPILE_PLATFORM_VARIABLES
  VELLUM_ARM_TOOLCHAIN VELLUM_ARM_TRIPLET VELLUM_ARM_SYSROOT VELLUM_ARM_LIBDIRS VELLUM_ARM_FLAGS)

if(VELLUM_ARM_TOOLCHAIN)
  set(compiler_prefix "${VELLUM_ARM_TOOLCHAIN}/bin/${VELLUM_ARM_TRIPLET}-")
else()
  set(compiler_prefix "${VELLUM_ARM_TRIPLET}-")
endif()
set(CMAKE_C_COMPILER "${compiler_prefix}gcc")
set(CMAKE_CXX_COMPILER "${compiler_prefix}g++")
set(CMAKE_C_FLAGS_INIT "${VELLUM_ARM_FLAGS}")
set(CMAKE_CXX_FLAGS_INIT "${VELLUM_ARM_FLAGS}")

# Target libraries come from the sysroot (and the toolchain's own folder), programs from the build machine.
set(CMAKE_FIND_ROOT_PATH ${VELLUM_ARM_SYSROOT} ${VELLUM_ARM_TOOLCHAIN})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(CMAKE_LIBRARY_ARCHITECTURE ${VELLUM_ARM_TRIPLET})

# pkg-config answers for the target: its .pc files, with the sysroot in front of their paths.
set(ENV{PKG_CONFIG_SYSROOT_DIR} "${VELLUM_ARM_SYSROOT}")
set(ENV{PKG_CONFIG_LIBDIR}
  "${VELLUM_ARM_SYSROOT}/usr/lib/${VELLUM_ARM_TRIPLET}/pkgconfig:${VELLUM_ARM_SYSROOT}/usr/lib/pkgconfig:${VELLUM_ARM_SYSROOT}/usr/share/pkgconfig")

# The libraries SDL itself needs are found by the linker through -rpath-link.
set(link_dirs "")
if(VELLUM_ARM_SYSROOT)
  list(APPEND link_dirs "${VELLUM_ARM_SYSROOT}/lib/${VELLUM_ARM_TRIPLET}" "${VELLUM_ARM_SYSROOT}/usr/lib/${VELLUM_ARM_TRIPLET}"
    "${VELLUM_ARM_SYSROOT}/usr/lib")
endif()
if(VELLUM_ARM_LIBDIRS)
  string(REPLACE ":" ";" extra_dirs "${VELLUM_ARM_LIBDIRS}")
  list(APPEND link_dirs ${extra_dirs})
endif()
set(link_flags "")
foreach(dir ${link_dirs})
  string(APPEND link_flags " -Wl,-rpath-link,${dir}")
endforeach()
set(CMAKE_EXE_LINKER_FLAGS_INIT "${link_flags}")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "${link_flags}")
set(CMAKE_MODULE_LINKER_FLAGS_INIT "${link_flags}")
