set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/bin")
set(CMAKE_CXX_FLAGS_DEBUG "-g1")
set(CMAKE_CXX_FLAGS_RELEASE "-Os -DNDEBUG")

# The server recomputes scores, so arithmetic must not be fused or reordered.
add_compile_options(-ffp-contract=off -ffunction-sections -fdata-sections)
add_compile_options("$<$<COMPILE_LANGUAGE:CXX>:-Wall;-Wextra;-Wpedantic;-Werror;-Wno-missing-field-initializers>")

if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    # The warning is wrong about a capture that only one branch of an `if constexpr` uses.
    add_compile_options("$<$<COMPILE_LANGUAGE:CXX>:-Wno-unused-lambda-capture>")
endif()

if(EMSCRIPTEN)
    add_compile_options("$<$<COMPILE_LANGUAGE:CXX>:-fexceptions>")
    add_link_options(-fexceptions)
    # The page is public, and should not tell where it was built.
    add_compile_options("-fmacro-prefix-map=${PROJECT_SOURCE_DIR}/=")
    # Debian's emscripten does not find its own Node.js modules.
    set(CMAKE_CXX_LINKER_LAUNCHER env NODE_PATH=/usr/share/nodejs)
else()
    add_link_options(-Wl,--gc-sections)
endif()

if(ZENDRILL_SANITIZE)
    set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
    add_compile_options(${sanitizers} -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS)
    add_link_options(${sanitizers})
endif()

if(ZENDRILL_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()

# Paths relative to the checkout let every clone share one cache.
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env "CCACHE_BASEDIR=${PROJECT_SOURCE_DIR}" CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1 "${CCACHE}")
    set(CMAKE_C_COMPILER_LAUNCHER ${CMAKE_CXX_COMPILER_LAUNCHER})
endif()

find_program(MOLD mold)
if(MOLD AND NOT EMSCRIPTEN)
    add_link_options(-fuse-ld=mold)
endif()
