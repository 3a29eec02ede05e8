# SDL 1.2 and SDL_ttf from a toolchain's own folder, without pkg-config: through the folder's sdl-config
# when it has one, else through its lib/ and include/SDL/ folders. Fills the interface target vellum_sdl.
#   VELLUM_SDL_PREFIX  the folder (bin/sdl-config, include/SDL/SDL.h, lib/libSDL.a ...)
find_program(VELLUM_SDL_CONFIG sdl-config PATHS ${VELLUM_SDL_PREFIX}/bin NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
find_path(VELLUM_SDL_TTF_INCLUDE SDL_ttf.h PATHS ${VELLUM_SDL_PREFIX}/include/SDL NO_DEFAULT_PATH)
find_library(VELLUM_SDL_TTF_LIBRARY SDL_ttf PATHS ${VELLUM_SDL_PREFIX}/lib NO_DEFAULT_PATH)
find_library(VELLUM_FREETYPE_LIBRARY freetype PATHS ${VELLUM_SDL_PREFIX}/lib NO_DEFAULT_PATH)
if(NOT VELLUM_SDL_TTF_INCLUDE OR NOT VELLUM_SDL_TTF_LIBRARY OR NOT VELLUM_FREETYPE_LIBRARY)
  message(FATAL_ERROR "SDL_ttf was not found in ${VELLUM_SDL_PREFIX}: it needs include/SDL/SDL_ttf.h, "
    "lib/libSDL_ttf and lib/libfreetype there")
endif()
set(sdl_libraries ${VELLUM_SDL_TTF_LIBRARY} ${VELLUM_FREETYPE_LIBRARY})
# FreeType may have been built with zlib.
find_library(VELLUM_Z_LIBRARY z PATHS ${VELLUM_SDL_PREFIX}/lib NO_DEFAULT_PATH)
if(VELLUM_Z_LIBRARY)
  list(APPEND sdl_libraries ${VELLUM_Z_LIBRARY})
endif()

if(VELLUM_SDL_CONFIG)
  # A static program needs SDL's own libraries too, which --static-libs names.
  execute_process(COMMAND ${VELLUM_SDL_CONFIG} --cflags OUTPUT_VARIABLE sdl_cflags
    OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE cflags_status)
  execute_process(COMMAND ${VELLUM_SDL_CONFIG} --static-libs OUTPUT_VARIABLE sdl_libs
    OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE libs_status)
  if(NOT cflags_status EQUAL 0 OR NOT libs_status EQUAL 0)
    message(FATAL_ERROR "${VELLUM_SDL_CONFIG} did not answer --cflags and --static-libs")
  endif()
  separate_arguments(sdl_cflags UNIX_COMMAND "${sdl_cflags}")
  separate_arguments(sdl_libs UNIX_COMMAND "${sdl_libs}")
  # SDL's headers are included as system headers, so the project's strict warnings do not judge them.
  foreach(flag ${sdl_cflags})
    if(flag MATCHES "^-I(.+)")
      target_include_directories(vellum_sdl SYSTEM INTERFACE ${CMAKE_MATCH_1})
    else()
      target_compile_options(vellum_sdl INTERFACE ${flag})
    endif()
  endforeach()
  target_link_libraries(vellum_sdl INTERFACE ${sdl_libraries} ${sdl_libs})
else()
  find_path(VELLUM_SDL_INCLUDE SDL.h PATHS ${VELLUM_SDL_PREFIX}/include/SDL NO_DEFAULT_PATH)
  find_library(VELLUM_SDL_LIBRARY SDL PATHS ${VELLUM_SDL_PREFIX}/lib NO_DEFAULT_PATH)
  if(NOT VELLUM_SDL_INCLUDE OR NOT VELLUM_SDL_LIBRARY)
    message(FATAL_ERROR "SDL 1.2 was not found in ${VELLUM_SDL_PREFIX}: no bin/sdl-config, and no "
      "include/SDL/SDL.h with lib/libSDL")
  endif()
  target_include_directories(vellum_sdl SYSTEM INTERFACE ${VELLUM_SDL_INCLUDE})
  target_compile_definitions(vellum_sdl INTERFACE _GNU_SOURCE=1 _REENTRANT)
  target_link_libraries(vellum_sdl INTERFACE ${sdl_libraries} ${VELLUM_SDL_LIBRARY} pthread dl m)
endif()
message(STATUS "SDL from ${VELLUM_SDL_PREFIX}")
