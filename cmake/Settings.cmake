# zendrill_setting(NAME DEFAULT HELP) declares the cache variable ZENDRILL_NAME and hands it to buildSetting("NAME").
function(zendrill_setting name default help)
    set(ZENDRILL_${name} "${default}" CACHE STRING "${help}")
    set(value "${ZENDRILL_${name}}")
    if(EMSCRIPTEN AND NOT name IN_LIST ZENDRILL_PUBLIC_SETTINGS)
        set(value "")
    endif()
    set(settings_table "${settings_table}    {\"${name}\", R\"setting(${value})setting\"},\n" PARENT_SCOPE)
endfunction()

include("${PROJECT_SOURCE_DIR}/settings.cmake")
set(ZENDRILL_SETTINGS_SOURCE "${PROJECT_BINARY_DIR}/BuildSettings.cpp")
configure_file("${CMAKE_CURRENT_LIST_DIR}/BuildSettings.cpp.in" "${ZENDRILL_SETTINGS_SOURCE}" @ONLY)
