set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
set(CMAKE_CXX_FLAGS_RELEASE "-O2")
if(NOT CMAKE_BUILD_TYPE)
  set(CMAKE_BUILD_TYPE Release)
endif()

# Settings structs are filled with designated initialisers that leave most members at their defaults.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers)
# GCC 12 sees an impossible overlap in optimised std::string concatenation.
add_compile_options($<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>)

if(CMAKE_BUILD_TYPE STREQUAL "Sanitize")
  set(sanitizers -fsanitize=address,undefined -fno-sanitize-recover=all)
  # The instrumentation hides from GCC's flow analysis that values are set before they are read.
  add_compile_options(${sanitizers} -O1 -g1 -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS -Wno-maybe-uninitialized)
  add_link_options(${sanitizers})
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()

# A static library of every source under the folders, a program's main.cpp aside.
function(add_layer name)
  cmake_parse_arguments(PARSE_ARGV 1 layer "" "" FOLDERS)
  list(TRANSFORM layer_FOLDERS APPEND /*.cpp)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${layer_FOLDERS})
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  if(NOT sources)
    file(CONFIGURE OUTPUT empty.cpp CONTENT "")
    set(sources ${CMAKE_BINARY_DIR}/empty.cpp)
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
endfunction()

function(add_program name sources)
  list(GET sources 0 first)
  cmake_path(ABSOLUTE_PATH first)
  if(NOT EXISTS ${first})
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARGN})
  target_compile_definitions(${name} PRIVATE COMMONWOOD_VERSION="${PROJECT_VERSION}")
endfunction()

# Nearly every file includes these, and they take longer to read than the file itself.
function(use_precompiled_headers)
  foreach(target IN LISTS ARGN)
    target_precompile_headers(${target} PRIVATE <algorithm> <array> <chrono> <coroutine> <filesystem> <functional>
                              <map> <memory> <optional> <random> <ranges> <span> <string> <unordered_map> <variant>
                              <vector> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)
  endforeach()
endfunction()
