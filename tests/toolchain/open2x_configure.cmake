# Configures the project with the console's toolchain file, in the shapes the toolchain takes:
#   - with no toolchain in its folder: configuring must stop and name every place it looked;
#   - with a stand-in laid out as the Open2x install is (compilers in bin/, SDL, SDL_ttf, FreeType and zlib
#     in lib/ as both shared libraries and archives, sdl-config in bin/), whose compilers are Debian's ARM
#     cross compilers: configuring must succeed, hold the console's code to C++03 (GCC 4.1's -std=c++98),
#     the ARM920T and a static link that names archives only, with no tests or tools of its own;
#   - with that folder moved, its sdl-config still printing the folder it was built in (or not taking
#     --prefix at all): configuring must succeed and a file that includes SDL.h must compile.
# Arguments: -DSOURCE=<project> -DWORK=<scratch folder> -DHOST_TOOLS=<a native build's tools/ folder>
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(toolchain ${SOURCE}/cmake/arm-open2x-linux.cmake)

function(configure name folder)
  execute_process(COMMAND ${CMAKE_COMMAND} -S ${SOURCE} -B ${WORK}/${name} -DCMAKE_TOOLCHAIN_FILE=${toolchain}
    -DVELLUM_OPEN2X_DIR=${folder} -DVELLUM_HOST_TOOLS=${HOST_TOOLS}
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(status ${status} PARENT_SCOPE)
  set(out "${out}" PARENT_SCOPE)
  set(err "${err}" PARENT_SCOPE)
endfunction()

configure(missing ${WORK}/no-such-toolchain)
if(status EQUAL 0)
  message(FATAL_ERROR "configuring without the toolchain succeeded")
endif()
# CMake folds long messages: compare with the blanks run together.
string(REGEX REPLACE "[ \n]+" " " err_flat "${err}")
foreach(place bin/arm-open2x-linux-g++ arm-open2x-linux/bin/arm-open2x-linux-g++ arm-open2x-linux/bin/g++)
  string(REPLACE "+" "\\+" pattern "${WORK}/no-such-toolchain/${place}")
  if(NOT err_flat MATCHES "The Open2x toolchain was not found: there is no .*${pattern}")
    message(FATAL_ERROR "configuring without the toolchain did not name ${place}:\n${err}")
  endif()
endforeach()

find_program(cross_gxx arm-linux-gnueabi-g++)
if(NOT cross_gxx)
  message(STATUS "no ARM cross compiler here: only the missing toolchain was checked")
  return()
endif()

# The stand-in, as the Open2x install lays it out.
set(built_in ${WORK}/opt/open2x/gcc-4.1.1-glibc-2.3.6)
file(MAKE_DIRECTORY ${built_in}/bin ${built_in}/lib ${built_in}/include/SDL ${built_in}/arm-open2x-linux/bin)
foreach(tool gcc g++)
  file(WRITE ${built_in}/bin/arm-open2x-linux-${tool} "#!/bin/sh\nexec arm-linux-gnueabi-${tool} \"$@\"\n")
  file(CHMOD ${built_in}/bin/arm-open2x-linux-${tool} PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
endforeach()
# SDL 1.2's sdl-config: the folder it was built in, unless --prefix names another.
file(WRITE ${built_in}/bin/sdl-config "#!/bin/sh
prefix=${built_in}
for arg; do
  case \"$arg\" in
    --prefix=*) prefix=\${arg#--prefix=} ;;
    --cflags) echo -I$prefix/include/SDL -D_GNU_SOURCE=1 -D_REENTRANT ;;
    --libs|--static-libs) echo -L$prefix/lib -lSDL -lpthread -lm -ldl ;;
  esac
done
")
file(CHMOD ${built_in}/bin/sdl-config PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
file(WRITE ${built_in}/include/SDL/SDL.h "#define SDL_STAND_IN 1\n")
file(WRITE ${built_in}/include/SDL/SDL_ttf.h "")
foreach(library SDL SDL_ttf freetype z)
  file(WRITE ${built_in}/lib/lib${library}.a "")
  file(WRITE ${built_in}/lib/lib${library}.so "")
endforeach()

function(check_flags name)
  file(READ ${WORK}/${name}/CMakeFiles/vellum_lib.dir/flags.make lib_flags)
  file(READ ${WORK}/${name}/CMakeFiles/vellum.dir/link.txt vellum_link)
  file(READ ${WORK}/${name}/launcher/CMakeFiles/clockrun.dir/link.txt clockrun_link)
  foreach(check "lib_flags;-std=c\\+\\+98" "lib_flags;-pedantic-errors" "lib_flags;-mcpu=arm920t"
      "vellum_link;-static" "clockrun_link;-static" "vellum_link;libSDL_ttf\\.a" "vellum_link;libfreetype\\.a"
      "vellum_link;libz\\.a" "vellum_link;-lSDL")
    list(GET check 0 variable)
    list(GET check 1 pattern)
    if(NOT "${${variable}}" MATCHES "${pattern}")
      message(FATAL_ERROR "${name}: ${variable} lacks ${pattern}:\n${${variable}}")
    endif()
  endforeach()
  if(vellum_link MATCHES "\\.so")
    message(FATAL_ERROR "${name}: the static link names a shared library:\n${vellum_link}")
  endif()
  foreach(absent tests tools/CMakeFiles/fontmaker.dir bench)
    if(EXISTS ${WORK}/${name}/${absent})
      message(FATAL_ERROR "${name}: the console's toolchain should not build ${absent}")
    endif()
  endforeach()
  # A file that includes SDL.h compiles with the library's own flags.
  string(REGEX MATCH "CXX_INCLUDES = [^\n]*" includes "${lib_flags}")
  string(REPLACE "CXX_INCLUDES = " "" includes "${includes}")
  separate_arguments(includes UNIX_COMMAND "${includes}")
  file(WRITE ${WORK}/${name}/probe.cpp "#include <SDL.h>\nint probe[SDL_STAND_IN];\n")
  execute_process(COMMAND ${cross_gxx} ${includes} -fsyntax-only ${WORK}/${name}/probe.cpp
    RESULT_VARIABLE status ERROR_VARIABLE err)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${name}: a file that includes SDL.h does not compile:\n${err}")
  endif()
endfunction()

configure(installed ${built_in})
if(NOT status EQUAL 0)
  message(FATAL_ERROR "configuring with the stand-in toolchain failed:\n${out}\n${err}")
endif()
check_flags(installed)

# Moved: sdl-config still prints the folder it was built in, which is gone.
set(moved ${WORK}/moved/open2x)
file(MAKE_DIRECTORY ${WORK}/moved)
file(RENAME ${built_in} ${moved})
configure(moved ${moved})
if(NOT status EQUAL 0)
  message(FATAL_ERROR "configuring with the moved toolchain failed:\n${out}\n${err}")
endif()
check_flags(moved)

# Moved, its sdl-config in arm-open2x-linux/bin/ and deaf to --prefix: the folder's own include/SDL serves.
file(REMOVE ${moved}/bin/sdl-config)
file(WRITE ${moved}/arm-open2x-linux/bin/sdl-config "#!/bin/sh
case \"$*\" in
  *--cflags*) echo -I${built_in}/include/SDL -D_GNU_SOURCE=1 ;;
  *) echo -L${built_in}/lib -lSDL -lpthread ;;
esac
")
file(CHMOD ${moved}/arm-open2x-linux/bin/sdl-config PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
configure(deaf ${moved})
if(NOT status EQUAL 0)
  message(FATAL_ERROR "configuring with a moved toolchain whose sdl-config takes no --prefix failed:\n${out}\n${err}")
endif()
check_flags(deaf)
