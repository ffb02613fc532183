# add_module(<name> <folder> [PUBLIC ...] [PRIVATE ...]): one static library of a whole folder.
function(add_module name folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  add_library(${name} STATIC ${sources} ${PROJECT_BINARY_DIR}/empty.cpp)
  target_link_libraries(${name} PUBLIC common ${ARGN})
  target_precompile_headers(${name} REUSE_FROM common)
endfunction()

# add_program(<name> <main.cpp> <libraries>...): a program at the top of the build folder.
function(add_program name main)
  add_executable(${name} ${PROJECT_SOURCE_DIR}/${main})
  target_link_libraries(${name} PRIVATE ${ARGN})
  target_precompile_headers(${name} REUSE_FROM common)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
  add_dependencies(${name} assets)
  add_dependencies(programs ${name})
endfunction()

# What every module stands on, and the one precompiled header. It holds no header of ours.
set(COMMON_HEADERS
    <algorithm> <array> <chrono> <cmath> <coroutine> <filesystem> <functional> <map> <memory>
    <optional> <span> <string> <string_view> <unordered_map> <vector>
    <fmt/core.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/empty.cpp CONTENT "")
add_library(common STATIC ${PROJECT_BINARY_DIR}/empty.cpp)
target_include_directories(common PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(common PUBLIC fmt::fmt glm::glm)
target_precompile_headers(common PRIVATE ${COMMON_HEADERS})
