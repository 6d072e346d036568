# Fills the folder "assets" beside the executables.

set(assetFolder ${PROJECT_BINARY_DIR}/assets)

file(GLOB_RECURSE dataFiles CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/*)
add_custom_command(
    OUTPUT ${PROJECT_BINARY_DIR}/data.stamp
    COMMAND ${CMAKE_COMMAND} -E copy_directory ${PROJECT_SOURCE_DIR}/assets ${assetFolder}
    COMMAND ${CMAKE_COMMAND} -E touch ${PROJECT_BINARY_DIR}/data.stamp
    DEPENDS ${dataFiles}
    COMMENT "Copying layouts, texts and settings")

gamehall_library(baking ${PROJECT_SOURCE_DIR}/tools/bake
    PUBLIC fmt::fmt nlohmann_json::nlohmann_json
    PRIVATE PkgConfig::Rsvg PkgConfig::SDL PkgConfig::Image PkgConfig::Pugi PkgConfig::Png PkgConfig::Zlib
        PkgConfig::Jpeg)
target_include_directories(baking PUBLIC ${PROJECT_SOURCE_DIR}/tools)
gamehall_program(bake ${PROJECT_SOURCE_DIR}/tools/bake/main.cpp baking)

# The list is a file of its own so that removing a source starts a bake too.
file(GLOB_RECURSE artFiles CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/art/*)
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/art.list CONTENT "${artFiles}")
add_custom_command(
    OUTPUT ${PROJECT_BINARY_DIR}/art.stamp
    COMMAND bake ${PROJECT_SOURCE_DIR}/art ${assetFolder}
    COMMAND ${CMAKE_COMMAND} -E touch ${PROJECT_BINARY_DIR}/art.stamp
    DEPENDS bake ${artFiles} ${PROJECT_BINARY_DIR}/art.list
    COMMENT "Baking pictures and sounds")

add_custom_target(assets ALL DEPENDS ${PROJECT_BINARY_DIR}/data.stamp ${PROJECT_BINARY_DIR}/art.stamp)
add_dependencies(programs assets)
