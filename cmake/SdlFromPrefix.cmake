# SDL 1.2 and SDL_ttf from a toolchain's own folder, without pkg-config: through the folder's sdl-config
# when it has one, else through its lib/ and include/SDL/ folders. Fills the interface target vellum_sdl.
#   VELLUM_SDL_PREFIX  the folder (bin/sdl-config or arm-open2x-linux/bin/sdl-config, include/SDL/SDL.h,
#                      lib/libSDL.a ...); it may have been moved since SDL was built into it.
find_program(VELLUM_SDL_CONFIG sdl-config PATHS ${VELLUM_SDL_PREFIX}/bin ${VELLUM_SDL_PREFIX}/arm-open2x-linux/bin
  NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
# A static program links archives only: a folder that holds both libX.so and libX.a gives libX.a.
if(VELLUM_STATIC)
  set(CMAKE_FIND_LIBRARY_SUFFIXES .a)
endif()
find_path(VELLUM_SDL_TTF_INCLUDE SDL_ttf.h PATHS ${VELLUM_SDL_PREFIX}/include/SDL NO_DEFAULT_PATH)
find_library(VELLUM_SDL_TTF_LIBRARY SDL_ttf PATHS ${VELLUM_SDL_PREFIX}/lib NO_DEFAULT_PATH)
find_library(VELLUM_FREETYPE_LIBRARY freetype PATHS ${VELLUM_SDL_PREFIX}/lib NO_DEFAULT_PATH)
if(NOT VELLUM_SDL_TTF_INCLUDE OR NOT VELLUM_SDL_TTF_LIBRARY OR NOT VELLUM_FREETYPE_LIBRARY)
  message(FATAL_ERROR "SDL_ttf was not found in ${VELLUM_SDL_PREFIX}: it needs include/SDL/SDL_ttf.h, "
    "lib/libSDL_ttf and lib/libfreetype there")
endif()
# SDL_ttf needs FreeType, which may have been built with zlib; SDL's own libraries come after them.
set(sdl_libraries ${VELLUM_SDL_TTF_LIBRARY} ${VELLUM_FREETYPE_LIBRARY})
find_library(VELLUM_Z_LIBRARY z PATHS ${VELLUM_SDL_PREFIX}/lib NO_DEFAULT_PATH)
if(VELLUM_Z_LIBRARY)
  list(APPEND sdl_libraries ${VELLUM_Z_LIBRARY})
endif()
target_link_directories(vellum_sdl INTERFACE ${VELLUM_SDL_PREFIX}/lib)

# SDL's headers, from sdl-config's -I folders when one of them holds SDL.h, else from the folder's own.
set(sdl_include "")
set(sdl_options "")
set(sdl_libs "")
if(VELLUM_SDL_CONFIG)
  # sdl-config prints the folder SDL was built in; told the folder it lives in now, it prints that.
  get_filename_component(sdl_config_dir ${VELLUM_SDL_CONFIG} DIRECTORY)
  get_filename_component(sdl_config_prefix ${sdl_config_dir} DIRECTORY)
  execute_process(COMMAND ${VELLUM_SDL_CONFIG} --prefix=${sdl_config_prefix} --cflags OUTPUT_VARIABLE sdl_cflags
    OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE cflags_status)
  # A static program needs SDL's own libraries too, which --static-libs names.
  execute_process(COMMAND ${VELLUM_SDL_CONFIG} --prefix=${sdl_config_prefix} --static-libs OUTPUT_VARIABLE sdl_libs
    OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE libs_status)
  if(NOT cflags_status EQUAL 0 OR NOT libs_status EQUAL 0)
    message(FATAL_ERROR "${VELLUM_SDL_CONFIG} did not answer --cflags and --static-libs")
  endif()
  separate_arguments(sdl_cflags UNIX_COMMAND "${sdl_cflags}")
  separate_arguments(sdl_libs UNIX_COMMAND "${sdl_libs}")
  foreach(flag ${sdl_cflags})
    if(flag MATCHES "^-I(.+)")
      if(EXISTS ${CMAKE_MATCH_1}/SDL.h)
        list(APPEND sdl_include ${CMAKE_MATCH_1})
      endif()
    else()
      list(APPEND sdl_options ${flag})
    endif()
  endforeach()
else()
  find_library(VELLUM_SDL_LIBRARY SDL PATHS ${VELLUM_SDL_PREFIX}/lib NO_DEFAULT_PATH)
  if(NOT VELLUM_SDL_LIBRARY)
    message(FATAL_ERROR "SDL 1.2 was not found in ${VELLUM_SDL_PREFIX}: no sdl-config, and no lib/libSDL")
  endif()
  set(sdl_options -D_GNU_SOURCE=1 -D_REENTRANT)
  set(sdl_libs ${VELLUM_SDL_LIBRARY} pthread dl m)
endif()
if(NOT sdl_include)
  find_path(VELLUM_SDL_INCLUDE SDL.h PATHS ${VELLUM_SDL_PREFIX}/include/SDL NO_DEFAULT_PATH)
  if(NOT VELLUM_SDL_INCLUDE)
    message(FATAL_ERROR "SDL 1.2 was not found in ${VELLUM_SDL_PREFIX}: no include/SDL/SDL.h")
  endif()
  set(sdl_include ${VELLUM_SDL_INCLUDE})
endif()
# SDL's headers are included as system headers, so the project's strict warnings do not judge them.
target_include_directories(vellum_sdl SYSTEM INTERFACE ${sdl_include})
target_compile_options(vellum_sdl INTERFACE ${sdl_options})
target_link_libraries(vellum_sdl INTERFACE ${sdl_libraries} ${sdl_libs})
message(STATUS "SDL from ${VELLUM_SDL_PREFIX}")
