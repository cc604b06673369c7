# Puts together the folder that is served: the page, the pictures that it shows by itself, the module, and the notices.
file(COPY "${BUILT}/zendrill.js" "${BUILT}/zendrill.wasm" "${CMAKE_CURRENT_LIST_DIR}/page/loader.js"
          "${CMAKE_CURRENT_LIST_DIR}/page/page.css" DESTINATION "${SITE}")

set(pictures parts/title-slime parts/title-letters dizi/horn dizi/eye dizi/pupil scenes/sky/stars scenes/sky/moon
    scenes/land/bushes scenes/swamp/mushroom scenes/swamp/reeds)
list(TRANSFORM pictures REPLACE ".+" "${PROJECT}/assets/art/\\0.svg")
file(COPY ${pictures} "${PROJECT}/apps/zendrill/zendrill.svg" "${FONT}" DESTINATION "${SITE}/art")
file(COPY "${PROJECT}/licences" DESTINATION "${SITE}" PATTERN liberation.txt EXCLUDE)

# A server that compresses the module does not tell its real size. The version keeps a cache from mixing two builds.
file(SIZE "${SITE}/zendrill.wasm" module_size)
file(MD5 "${SITE}/zendrill.wasm" module_version)
configure_file("${CMAKE_CURRENT_LIST_DIR}/page/index.html" "${SITE}/index.html" @ONLY)
