# The sources under the given folders, without the programs' entry points.
function(collect_sources result)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    set(${result} ${sources} ${PROJECT_BINARY_DIR}/empty.cpp PARENT_SCOPE)
endfunction()

# add_floor(name FOLDERS folder... ON target...)
#
# A library whose include path holds its own folders and those of the floors it stands on, and nothing else: an
# include from a floor above does not compile.
function(add_floor name)
    cmake_parse_arguments(PARSE_ARGV 1 FLOOR "" "" "FOLDERS;ON")
    set(visible ${PROJECT_BINARY_DIR}/include/${name})
    file(MAKE_DIRECTORY ${visible})
    foreach(folder ${FLOOR_FOLDERS})
        file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR}/${folder} ${visible}/${folder} SYMBOLIC)
    endforeach()

    collect_sources(sources ${FLOOR_FOLDERS})
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${visible})
    target_link_libraries(${name} PUBLIC ${FLOOR_ON})
    target_precompile_headers(${name} REUSE_FROM common_headers)
endfunction()

# add_program(name entry-point library...)
function(add_program name main)
    add_executable(${name} ${main})
    target_link_libraries(${name} PRIVATE ${ARGN})
    target_precompile_headers(${name} REUSE_FROM common_headers)
endfunction()
