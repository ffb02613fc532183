# The precompiled header, which the lowest module builds for all. It holds no header of ours.
set(COMMON_HEADERS
    <algorithm> <array> <chrono> <cmath> <coroutine> <filesystem> <functional> <map> <memory>
    <optional> <span> <string> <string_view> <unordered_map> <vector>
    <fmt/core.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

# add_module(<name> <folder> <libraries>... [PRIVATE ...]): one static library of a whole folder.
function(add_module name folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  add_library(${name} STATIC ${sources})
  target_link_libraries(${name} PUBLIC ${ARGN})
  if(name STREQUAL engine_base)
    target_precompile_headers(${name} PRIVATE ${COMMON_HEADERS})
  else()
    target_precompile_headers(${name} REUSE_FROM engine_base)
  endif()
endfunction()

# add_program(<name> <main.cpp> <libraries>...): a program at the top of the build folder.
function(add_program name main)
  add_executable(${name} ${PROJECT_SOURCE_DIR}/${main})
  target_link_libraries(${name} PRIVATE ${ARGN})
  target_precompile_headers(${name} REUSE_FROM engine_base)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
  add_dependencies(${name} assets)
  add_dependencies(programs ${name})
endfunction()
