find_package(PkgConfig REQUIRED)
pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2 SDL2_mixer)
pkg_check_modules(DRAWING REQUIRED IMPORTED_TARGET pangocairo librsvg-2.0)
pkg_check_modules(PHYSFS REQUIRED IMPORTED_TARGET physfs)

foreach(package fmt spdlog glm nlohmann_json CLI11 SQLite3 SQLiteCpp OpenSSL Threads GTest benchmark)
  find_package(${package} REQUIRED)
endforeach()
find_package(Boost 1.81 REQUIRED)

add_library(networking INTERFACE)
target_link_libraries(networking INTERFACE Boost::headers OpenSSL::SSL Threads::Threads)
