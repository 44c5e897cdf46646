set(LANESHIFT_WARNINGS -Wall -Wextra -Wpedantic -Wno-unused-parameter -Wno-missing-field-initializers)

# Include trees: a library's include path holds links to its public headers (the .h files
# directly in its folder) under ${CMAKE_BINARY_DIR}/include/public/NAME, passed on to whoever
# links it, so a header is found only through the link graph; a higher layer, a library that is
# not linked or another library's internal/ folder fails to build. The library's own sources and
# its tests also see the whole folder, internal/ included, through include/own/NAME.
set(LANESHIFT_INCLUDE_ROOT ${CMAKE_BINARY_DIR}/include)

# laneshift_public_headers(TARGET FOLDER [WHOLE]): FOLDER's headers become TARGET's public
# include tree, reached as "FOLDER/Name.h"; WHOLE publishes the folder with its subfolders.
function(laneshift_public_headers target folder)
  set(tree ${LANESHIFT_INCLUDE_ROOT}/public/${target})
  file(REMOVE_RECURSE ${tree})
  get_filename_component(parent ${tree}/${folder} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  if("WHOLE" IN_LIST ARGN)
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${folder} ${tree}/${folder} SYMBOLIC)
  else()
    file(MAKE_DIRECTORY ${tree}/${folder})
    file(GLOB headers CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.h)
    foreach(header ${headers})
      get_filename_component(name ${header} NAME)
      file(CREATE_LINK ${header} ${tree}/${folder}/${name} SYMBOLIC)
    endforeach()
  endif()
  target_include_directories(${target} PUBLIC ${tree})
endfunction()

# laneshift_own_headers(TARGET LIBRARY): TARGET (the library or its tests) sees all of LIBRARY's
# folder, its internal/ headers included.
function(laneshift_own_headers target library)
  get_property(folder GLOBAL PROPERTY LANESHIFT_FOLDER_${library})
  if(NOT folder)
    return()
  endif()
  set(tree ${LANESHIFT_INCLUDE_ROOT}/own/${library})
  if(NOT EXISTS ${tree}/${folder})
    get_filename_component(parent ${tree}/${folder} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${folder} ${tree}/${folder} SYMBOLIC)
  endif()
  target_include_directories(${target} PRIVATE ${tree})
endfunction()

# laneshift_web_sources(VAR FOLDER): in the web build, each FOLDER/web/X.cpp stands in for
# FOLDER/X.cpp in the list VAR (a new name is added), so a platform's code lives in files of its
# own behind the same header.
function(laneshift_web_sources var folder)
  if(NOT EMSCRIPTEN)
    return()
  endif()
  set(list ${${var}})
  file(GLOB web CONFIGURE_DEPENDS ${folder}/web/*.cpp)
  foreach(source ${web})
    get_filename_component(name ${source} NAME)
    list(REMOVE_ITEM list ${folder}/${name})
    list(APPEND list ${source})
  endforeach()
  set(${var} ${list} PARENT_SCOPE)
endfunction()

# laneshift_library(NAME [DEPS targets...] [WRAPS targets...] [TEST_DEPS targets...])
# Builds every .cpp of the calling folder into the static library NAME. Headers are included as
# "engine/core/Scene.h"; those in the folder's internal/ subfolder are the library's own. DEPS
# are linked PUBLIC; WRAPS are the third-party libraries it wraps, linked PRIVATE so their
# headers stay out of every library above (see HeaderFence.cmake). If tests/<folder> exists, its
# .cpp files become the test binary test_NAME, linked with NAME, its WRAPS and TEST_DEPS.
function(laneshift_library name)
  cmake_parse_arguments(ARG "" "" "DEPS;WRAPS;TEST_DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  laneshift_web_sources(sources ${CMAKE_CURRENT_SOURCE_DIR})
  if(NOT sources)
    # A library whose headers came first still links.
    set(placeholder ${CMAKE_CURRENT_BINARY_DIR}/${name}_empty.cpp)
    file(WRITE ${placeholder} "")
    set(sources ${placeholder})
  endif()
  add_library(${name} STATIC ${sources})
  file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  laneshift_public_headers(${name} ${rel})
  set_property(GLOBAL PROPERTY LANESHIFT_FOLDER_${name} ${rel})
  set_property(GLOBAL PROPERTY LANESHIFT_WRAPS_${name} ${ARG_WRAPS})
  laneshift_own_headers(${name} ${name})
  laneshift_fence_target(${name} ${ARG_WRAPS})
  target_compile_options(${name} PRIVATE ${LANESHIFT_WARNINGS})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_WRAPS})
  string(REPLACE ";" " " test_deps "${ARG_TEST_DEPS}")
  set_property(GLOBAL APPEND PROPERTY LANESHIFT_LIBRARIES "${name}|${rel}|${test_deps}")
endfunction()

function(laneshift_tests)
  get_property(libs GLOBAL PROPERTY LANESHIFT_LIBRARIES)
  foreach(entry ${libs})
    string(REPLACE "|" ";" parts "${entry}")
    list(GET parts 0 name)
    list(GET parts 1 rel)
    list(LENGTH parts count)
    set(extra "")
    if(count GREATER 2)
      list(SUBLIST parts 2 -1 extra)
      string(REPLACE " " ";" extra "${extra}")
    endif()
    set(dir ${CMAKE_SOURCE_DIR}/tests/${rel})
    file(GLOB sources CONFIGURE_DEPENDS ${dir}/*.cpp)
    if(sources)
      add_executable(test_${name} ${sources})
      target_compile_options(test_${name} PRIVATE ${LANESHIFT_WARNINGS})
      get_property(wraps GLOBAL PROPERTY LANESHIFT_WRAPS_${name})
      target_link_libraries(test_${name} PRIVATE ${name} ${wraps} ${extra} laneshift_testing
                                                 GTest::gtest GTest::gmock)
      laneshift_own_headers(test_${name} ${name})
      laneshift_fence_target(test_${name} ${wraps})
      add_test(NAME ${name} COMMAND test_${name})
      set_tests_properties(${name} PROPERTIES ENVIRONMENT "LANESHIFT_ASSETS=${CMAKE_BINARY_DIR}/assets")
    endif()
  endforeach()
endfunction()
