# Helpers that turn a folder into a target. Every .cpp file below the folder belongs to it.

# Makes the precompiled header that the targets of the calling folder, and of those below it, share.
# Further arguments are headers to add to it.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/precompiled.cpp CONTENT "")
function(gamehall_precompile name)
    add_library(${name} OBJECT ${PROJECT_BINARY_DIR}/precompiled.cpp)
    target_link_libraries(${name} PUBLIC fmt::fmt nlohmann_json::nlohmann_json)
    target_precompile_headers(${name} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/Precompiled.h ${ARGN})
    set(precompiledHeader ${name} PARENT_SCOPE)
endfunction()

gamehall_precompile(precompiled)

# Every executable links it, so that a sanitized one runs as it is, without options in the environment.
add_library(leak-suppressions OBJECT ${PROJECT_SOURCE_DIR}/cmake/LeakSuppressions.cpp)
target_compile_definitions(leak-suppressions PRIVATE GAMEHALL_SANITIZE=$<BOOL:${GAMEHALL_SANITIZE}>)

# A file named main.cpp or *Main.cpp is the entry of a program and stays out of the library, and so do the
# files of a folder named loadable, which are libraries of their own (see gamehall_loadable).
function(gamehall_library name folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "[mM]ain\\.cpp$|/loadable/")
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} ${ARGN})
    target_precompile_headers(${name} REUSE_FROM ${precompiledHeader})
endfunction()

# A shared library of ours that `user` opens beside the program when one of its jobs is first asked for
# (platform/Loadable.h), so that what it links is loaded only by the runs that need it. It is built with its
# user, and it links none of our static libraries, whose state would otherwise exist twice.
function(gamehall_loadable name user source)
    add_library(${name} MODULE ${source})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PRIVATE ${ARGN})
    set_target_properties(${name} PROPERTIES PREFIX lib OUTPUT_NAME gamehall-${name}
        LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR} CXX_VISIBILITY_PRESET hidden)
    add_dependencies(${user} ${name})
endfunction()

function(gamehall_program name entry)
    add_executable(${name} ${entry})
    target_link_libraries(${name} PRIVATE leak-suppressions ${ARGN})
    target_precompile_headers(${name} REUSE_FROM ${precompiledHeader})
    add_dependencies(programs ${name})
endfunction()
