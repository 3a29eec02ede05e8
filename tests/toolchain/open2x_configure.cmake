# Configures the project with the console's toolchain file, in two ways:
#   - with no toolchain in its folder: configuring must stop and say where the toolchain was looked for;
#   - with a stand-in toolchain folder whose compilers are Debian's ARM cross compilers and whose SDL is
#     answered by an sdl-config script: configuring must succeed and hold the console's code to C++03
#     (GCC 4.1's -std=c++98), the ARM920T and a static link, with no tests or tools of its own.
# Arguments: -DSOURCE=<project> -DWORK=<scratch folder> -DHOST_TOOLS=<a native build's tools/ folder>
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(toolchain ${SOURCE}/cmake/arm-open2x-linux.cmake)

execute_process(COMMAND ${CMAKE_COMMAND} -S ${SOURCE} -B ${WORK}/missing -DCMAKE_TOOLCHAIN_FILE=${toolchain}
  -DVELLUM_OPEN2X_DIR=${WORK}/no-such-toolchain -DVELLUM_HOST_TOOLS=${HOST_TOOLS}
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(status EQUAL 0)
  message(FATAL_ERROR "configuring without the toolchain succeeded")
endif()
# CMake folds long messages: compare with the blanks run together.
string(REGEX REPLACE "[ \n]+" " " err_flat "${err}")
if(NOT err_flat MATCHES "The Open2x toolchain was not found: there is no ${WORK}/no-such-toolchain/bin/arm-open2x-linux-g\\+\\+")
  message(FATAL_ERROR "configuring without the toolchain did not say why:\n${err}")
endif()

find_program(cross_gxx arm-linux-gnueabi-g++)
if(NOT cross_gxx)
  message(STATUS "no ARM cross compiler here: only the missing toolchain was checked")
  return()
endif()
set(fake ${WORK}/fake-open2x)
file(MAKE_DIRECTORY ${fake}/bin ${fake}/lib ${fake}/include/SDL)
foreach(tool gcc g++)
  file(WRITE ${fake}/bin/arm-open2x-linux-${tool} "#!/bin/sh\nexec arm-linux-gnueabi-${tool} \"$@\"\n")
endforeach()
file(WRITE ${fake}/bin/sdl-config
  "#!/bin/sh\ncase \"$1\" in --cflags) echo -I${fake}/include/SDL -D_GNU_SOURCE=1 ;; *) echo -L${fake}/lib -lSDL -lpthread ;; esac\n")
file(CHMOD ${fake}/bin/arm-open2x-linux-gcc ${fake}/bin/arm-open2x-linux-g++ ${fake}/bin/sdl-config
  PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
file(WRITE ${fake}/include/SDL/SDL_ttf.h "")
file(WRITE ${fake}/lib/libSDL_ttf.a "")
file(WRITE ${fake}/lib/libfreetype.a "")

execute_process(COMMAND ${CMAKE_COMMAND} -S ${SOURCE} -B ${WORK}/fake -DCMAKE_TOOLCHAIN_FILE=${toolchain}
  -DVELLUM_OPEN2X_DIR=${fake} -DVELLUM_HOST_TOOLS=${HOST_TOOLS}
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "configuring with a stand-in toolchain failed:\n${out}\n${err}")
endif()
file(READ ${WORK}/fake/CMakeFiles/vellum_lib.dir/flags.make lib_flags)
file(READ ${WORK}/fake/CMakeFiles/vellum.dir/link.txt vellum_link)
file(READ ${WORK}/fake/launcher/CMakeFiles/clockrun.dir/link.txt clockrun_link)
foreach(check "lib_flags;-std=c\\+\\+98" "lib_flags;-pedantic-errors" "lib_flags;-mcpu=arm920t"
    "lib_flags;-isystem ${fake}/include/SDL" "vellum_link;-static" "clockrun_link;-static" "vellum_link;libSDL_ttf.a")
  list(GET check 0 name)
  list(GET check 1 pattern)
  if(NOT "${${name}}" MATCHES "${pattern}")
    message(FATAL_ERROR "${name} lacks ${pattern}:\n${${name}}")
  endif()
endforeach()
foreach(absent tests tools/CMakeFiles/fontmaker.dir bench)
  if(EXISTS ${WORK}/fake/${absent})
    message(FATAL_ERROR "the console's toolchain should not build ${absent}")
  endif()
endforeach()
