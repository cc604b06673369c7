# The libraries of Dependencies.cmake that the web page needs, under the same names.

# These are headers only. Links to them keep the rest of this machine's headers out of the compiler's sight.
set(headers "${CMAKE_BINARY_DIR}/include")
file(MAKE_DIRECTORY "${headers}")
foreach(header IN ITEMS fmt/core.h nlohmann/json.hpp stb/stb_truetype.h)
    cmake_path(GET header PARENT_PATH folder)
    find_path(ZENDRILL_HEADERS_${folder} "${header}" PATHS /usr/include REQUIRED NO_CMAKE_FIND_ROOT_PATH)
    file(CREATE_LINK "${ZENDRILL_HEADERS_${folder}}/${folder}" "${headers}/${folder}" SYMBOLIC)
endforeach()
foreach(library IN ITEMS fmt::fmt nlohmann_json::nlohmann_json)
    add_library(${library} INTERFACE IMPORTED)
    target_include_directories(${library} INTERFACE "${headers}")
endforeach()
target_compile_definitions(fmt::fmt INTERFACE FMT_HEADER_ONLY)

# Debian's emscripten comes without SDL 2, so that is built from Debian's sources. SDL_mixer's sources are fetched only
# for the MP3 decoder that they carry, which is one header.
set(ZENDRILL_SOURCES_FOLDER "${PROJECT_SOURCE_DIR}/build/sources" CACHE PATH "Where SDL's sources are kept")
execute_process(COMMAND "${PROJECT_SOURCE_DIR}/scripts/fetch-sources" "${ZENDRILL_SOURCES_FOLDER}" libsdl2 libsdl2-image
                        libsdl2-mixer
                COMMAND_ERROR_IS_FATAL ANY)
set(sdl "${ZENDRILL_SOURCES_FOLDER}/libsdl2")
set(sdl_image "${ZENDRILL_SOURCES_FOLDER}/libsdl2-image")

set(patterns . atomic audio audio/emscripten cpuinfo events file libm loadso/dlopen misc misc/emscripten render
    render/opengles2 render/software stdlib thread thread/generic timer timer/unix video video/emscripten video/yuv2rgb)
list(TRANSFORM patterns REPLACE ".+" "${sdl}/src/\\0/*.c")
file(GLOB sources ${patterns} "${sdl_image}/IMG*.c")

add_library(sdl STATIC ${sources})
add_library(PkgConfig::SDL ALIAS sdl)
add_library(PkgConfig::SDL_IMAGE ALIAS sdl)
target_include_directories(sdl SYSTEM PUBLIC "${sdl}/include" "${sdl_image}")
target_compile_definitions(sdl PRIVATE LOAD_PNG LOAD_JPG USE_STBIMAGE SDL_IMAGE_SAVE_PNG=0 SDL_IMAGE_SAVE_JPG=0)
# Every picture is drawn by this code, so it is built for speed rather than size.
target_compile_options(sdl PRIVATE -O2 -w "SHELL:-include ${CMAKE_CURRENT_LIST_DIR}/WebSdlConfig.h")

add_library(mp3_decoder INTERFACE)
target_include_directories(mp3_decoder SYSTEM INTERFACE "${ZENDRILL_SOURCES_FOLDER}/libsdl2-mixer/src/codecs/dr_libs")
