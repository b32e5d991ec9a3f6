find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

pkg_check_modules(ENGINE_LIBRARIES REQUIRED IMPORTED_TARGET
    fmt sdl2 SDL2_image egl glesv2 freetype2 harfbuzz fribidi fontconfig icu-uc icu-i18n sndfile libmpg123 libcurl libcrypto
    sqlite3 libzip pugixml)
pkg_check_modules(FLUIDSYNTH REQUIRED IMPORTED_TARGET fluidsynth)

# What every target of the project starts from: the libraries above and one precompiled header.
add_library(libraries INTERFACE)
target_link_libraries(libraries INTERFACE PkgConfig::ENGINE_LIBRARIES Threads::Threads)

if(HARROWMEDE_SANITIZE MATCHES address)
    add_library(sanitizer_hooks OBJECT ${CMAKE_CURRENT_LIST_DIR}/sanitizer_hooks.cpp)
    target_link_libraries(libraries INTERFACE $<TARGET_OBJECTS:sanitizer_hooks>)
endif()

file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/empty.cpp CONTENT "")
set(COMMON_HEADERS
    <algorithm> <array> <chrono> <cmath> <coroutine> <deque> <filesystem> <functional> <map> <memory> <mutex>
    <optional> <random> <set> <span> <string> <unordered_map> <utility> <variant> <vector>
    <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

add_library(common_headers OBJECT ${PROJECT_BINARY_DIR}/empty.cpp)
target_link_libraries(common_headers PRIVATE libraries)
target_precompile_headers(common_headers PRIVATE ${COMMON_HEADERS})
