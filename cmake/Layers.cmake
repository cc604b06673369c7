# Collects the C++ sources below the given folders.
function(zendrill_sources result)
    list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# zendrill_layer(NAME FOLDERS … ON …) makes one library of a layer's folders, standing on the layers after ON.
function(zendrill_layer name)
    cmake_parse_arguments(layer "" "" "FOLDERS;ON" ${ARGN})
    zendrill_sources(sources ${layer_FOLDERS})
    if(sources)
        add_library(${name} STATIC ${sources})
        target_link_libraries(${name} PUBLIC ${layer_ON})
    else()
        add_library(${name} INTERFACE)
        target_link_libraries(${name} INTERFACE ${layer_ON})
    endif()
endfunction()
