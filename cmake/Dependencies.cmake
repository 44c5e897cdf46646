# Every dependency is a Debian package; scripts/deps lists them.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json 3 REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(SDL2 REQUIRED)
find_package(CURL REQUIRED)
find_package(OpenAL REQUIRED)
# Debian's BulletConfig.cmake is broken; pkg-config is not.
pkg_check_modules(BULLET REQUIRED IMPORTED_TARGET bullet)
pkg_check_modules(EPOXY REQUIRED IMPORTED_TARGET epoxy)
if(LANESHIFT_TESTS)
  find_package(GTest REQUIRED)
endif()
if(LANESHIFT_BENCH)
  find_package(benchmark REQUIRED)
endif()

if(NOT TARGET SDL2::SDL2)
  add_library(SDL2::SDL2 INTERFACE IMPORTED)
  target_include_directories(SDL2::SDL2 INTERFACE ${SDL2_INCLUDE_DIRS})
  target_link_libraries(SDL2::SDL2 INTERFACE ${SDL2_LIBRARIES})
endif()

# stb's implementations live in Debian's libstb; headers in /usr/include/stb.
find_library(STB_LIBRARY NAMES stb REQUIRED)
add_library(stb INTERFACE)
target_include_directories(stb INTERFACE /usr/include/stb)
target_link_libraries(stb INTERFACE ${STB_LIBRARY})

# Headers of the wrapped libraries that sit in the system include folder, where every target
# would find them; each target but the wrapper sees a fence in their place.
include(${CMAKE_CURRENT_LIST_DIR}/HeaderFence.cmake)
find_path(LANESHIFT_EPOXY_INCLUDE_DIR epoxy/gl.h HINTS ${EPOXY_INCLUDE_DIRS} REQUIRED)
laneshift_fence(OpenAL::OpenAL "${OPENAL_INCLUDE_DIR}")
laneshift_fence(PkgConfig::BULLET "${BULLET_INCLUDE_DIRS}")
laneshift_fence(SDL2::SDL2 "${SDL2_INCLUDE_DIR}")
laneshift_fence(PkgConfig::EPOXY "${LANESHIFT_EPOXY_INCLUDE_DIR}/epoxy")
laneshift_fence(stb "/usr/include/stb")
laneshift_fence(CURL::libcurl "${CURL_INCLUDE_DIR}/curl")
laneshift_fence(OpenSSL::Crypto "${OPENSSL_INCLUDE_DIR}/openssl")

# The UI font comes from a Debian font package and is copied into the build's assets.
set(LANESHIFT_FONT /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf)
