# The web build's stand-ins for cmake/Dependencies.cmake, under the same target names so every
# library's CMakeLists.txt is the one the desktop uses. SDL2, Bullet and libcrypto come built
# with emscripten from Debian's source packages (scripts/web_libraries), named by
# LANESHIFT_WEB_SDL2, LANESHIFT_WEB_BULLET and LANESHIFT_WEB_OPENSSL; OpenAL and WebGL 2 are
# emscripten's own; GLM, nlohmann-json and stb are Debian's headers.
foreach(prefix LANESHIFT_WEB_SDL2 LANESHIFT_WEB_BULLET LANESHIFT_WEB_OPENSSL)
  if(NOT IS_DIRECTORY "${${prefix}}")
    message(FATAL_ERROR "${prefix} must name a folder built by scripts/web_libraries")
  endif()
endforeach()

# The game's network requests run on threads (pthreads on web workers sharing the memory).
add_compile_options(-pthread)
add_link_options(-pthread)
# The game catches a few exceptions (malformed numbers and JSON); WebAssembly's own are cheap.
add_compile_options(-fwasm-exceptions)
add_link_options(-fwasm-exceptions)
set(CMAKE_THREAD_PREFER_PTHREAD TRUE)
set(THREADS_PREFER_PTHREAD_FLAG TRUE)
find_package(Threads REQUIRED)

# <coroutine> on emscripten's older libc++.
include_directories(BEFORE SYSTEM ${CMAKE_SOURCE_DIR}/cmake/web/std)

# Header-only libraries from Debian, reached through a folder of links so the compiler never
# sees the host's /usr/include beside emscripten's own C library.
set(host_headers ${CMAKE_BINARY_DIR}/host-include)
file(MAKE_DIRECTORY ${host_headers})
foreach(folder glm nlohmann)
  if(NOT EXISTS ${host_headers}/${folder})
    file(CREATE_LINK /usr/include/${folder} ${host_headers}/${folder} SYMBOLIC)
  endif()
endforeach()
add_library(glm::glm INTERFACE IMPORTED)
target_include_directories(glm::glm SYSTEM INTERFACE ${host_headers})
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json SYSTEM INTERFACE ${host_headers})

add_library(SDL2::SDL2 INTERFACE IMPORTED)
target_include_directories(SDL2::SDL2 INTERFACE ${LANESHIFT_WEB_SDL2}/include/SDL2)
target_link_libraries(SDL2::SDL2 INTERFACE ${LANESHIFT_WEB_SDL2}/lib/libSDL2.a)

add_library(PkgConfig::BULLET INTERFACE IMPORTED)
target_include_directories(PkgConfig::BULLET INTERFACE ${LANESHIFT_WEB_BULLET}/include/bullet)
target_link_libraries(PkgConfig::BULLET INTERFACE
  ${LANESHIFT_WEB_BULLET}/lib/libBulletDynamics.a ${LANESHIFT_WEB_BULLET}/lib/libBulletCollision.a
  ${LANESHIFT_WEB_BULLET}/lib/libLinearMath.a)

add_library(OpenSSL::Crypto INTERFACE IMPORTED)
target_include_directories(OpenSSL::Crypto INTERFACE ${LANESHIFT_WEB_OPENSSL}/include)
target_link_libraries(OpenSSL::Crypto INTERFACE ${LANESHIFT_WEB_OPENSSL}/lib/libcrypto.a)

# emscripten's OpenAL plays through Web Audio. Its headers lack AL/alext.h, so the backend
# compiles against Debian's OpenAL headers (the same standard API); the extensions it asks for
# by name are missing in the browser and it goes without them.
if(NOT EXISTS ${host_headers}/openal/AL)
  file(MAKE_DIRECTORY ${host_headers}/openal)
  file(CREATE_LINK /usr/include/AL ${host_headers}/openal/AL SYMBOLIC)
endif()
add_library(OpenAL::OpenAL INTERFACE IMPORTED)
target_include_directories(OpenAL::OpenAL INTERFACE ${host_headers}/openal)
target_link_options(OpenAL::OpenAL INTERFACE -lopenal)

# The browser's fetch stands in for libcurl (packages/http/web/HttpClient.cpp).
add_library(CURL::libcurl INTERFACE IMPORTED)
target_link_options(CURL::libcurl INTERFACE -sFETCH=1)

# WebGL 2 is OpenGL ES 3.0: epoxy/gl.h becomes emscripten's GLES3 header.
add_library(PkgConfig::EPOXY INTERFACE IMPORTED)
target_include_directories(PkgConfig::EPOXY INTERFACE ${CMAKE_SOURCE_DIR}/cmake/web/epoxy)
target_link_options(PkgConfig::EPOXY INTERFACE -sUSE_WEBGL2=1 -sMIN_WEBGL_VERSION=2
                    -sMAX_WEBGL_VERSION=2)

# Debian's libstb is a host library; its headers hold the implementations, compiled here once.
add_library(stb STATIC ${CMAKE_SOURCE_DIR}/cmake/web/StbImplementation.c)
target_include_directories(stb SYSTEM PUBLIC /usr/include/stb)

include(${CMAKE_CURRENT_LIST_DIR}/HeaderFence.cmake)
laneshift_fence(OpenAL::OpenAL /usr/include/AL)
laneshift_fence(PkgConfig::EPOXY "${EMSCRIPTEN_SYSROOT}/include/GLES3")

set(LANESHIFT_FONT /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf)
