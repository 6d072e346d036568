# Fills the folder "assets" beside the executables.

set(assetFolder ${PROJECT_BINARY_DIR}/assets)

file(GLOB_RECURSE dataFiles CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/*)
add_custom_command(
    OUTPUT ${PROJECT_BINARY_DIR}/data.stamp
    COMMAND ${CMAKE_COMMAND} -E copy_directory ${PROJECT_SOURCE_DIR}/assets ${assetFolder}
    COMMAND ${CMAKE_COMMAND} -E touch ${PROJECT_BINARY_DIR}/data.stamp
    DEPENDS ${dataFiles}
    COMMENT "Copying layouts, texts and settings")

add_custom_target(assets ALL DEPENDS ${PROJECT_BINARY_DIR}/data.stamp)
add_dependencies(programs assets)
