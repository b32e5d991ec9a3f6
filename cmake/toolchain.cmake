set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

# Designated initialisers leave members at their defaults on purpose. Contraction is off so that the music analysis
# gives the same chart on every processor.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -ffp-contract=off)
# g++ 12 reports overlaps and overflows inside std::string that are not there.
add_compile_options(-Wno-restrict -Wno-stringop-overread)

if(HARROWMEDE_SANITIZE)
    add_compile_options(-O1 -g1 -fsanitize=${HARROWMEDE_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer
                        -D_GLIBCXX_ASSERTIONS -Wno-maybe-uninitialized)
    add_link_options(-fsanitize=${HARROWMEDE_SANITIZE})
elseif(NOT CMAKE_BUILD_TYPE)
    add_compile_options(-O2)
endif()

# A crash report can name only the functions that its program exports.
add_link_options(-rdynamic)

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
                                    CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()
