# LANESHIFT_SANITIZE compiles and links every target, the game executable included, with
# AddressSanitizer (LeakSanitizer comes with it on Linux) and UndefinedBehaviorSanitizer. Any
# report ends the program with a non-zero exit, so a test that triggers one fails.
option(LANESHIFT_SANITIZE "Build every target with AddressSanitizer and UBSan" OFF)
if(LANESHIFT_SANITIZE)
  set(LANESHIFT_SANITIZE_FLAGS -fsanitize=address,undefined -fno-sanitize-recover=all
                               -fno-omit-frame-pointer)
  add_compile_options(${LANESHIFT_SANITIZE_FLAGS})
  add_link_options(${LANESHIFT_SANITIZE_FLAGS})

  set(LANESHIFT_LSAN_SUPPRESSIONS ${CMAKE_SOURCE_DIR}/tests/sanitizers/lsan.supp)
  configure_file(${CMAKE_SOURCE_DIR}/tests/sanitizers/SanitizerOptions.cmake.in
                 ${CMAKE_BINARY_DIR}/SanitizerOptions.cmake @ONLY)
  set_property(DIRECTORY ${CMAKE_SOURCE_DIR} APPEND PROPERTY TEST_INCLUDE_FILES
                                                            ${CMAKE_BINARY_DIR}/SanitizerOptions.cmake)

  add_library(laneshift_keep_libraries_loaded OBJECT
              ${CMAKE_SOURCE_DIR}/tests/sanitizers/KeepLibrariesLoaded.cpp)

  # Every executable gets its own dlclose; exported, so libraries loaded later bind to it too.
  function(laneshift_keep_libraries_loaded dir)
    get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target ${targets})
      get_target_property(type ${target} TYPE)
      if(type STREQUAL "EXECUTABLE")
        target_link_libraries(${target} PRIVATE laneshift_keep_libraries_loaded)
        target_link_options(${target} PRIVATE LINKER:--export-dynamic-symbol=dlclose)
      endif()
    endforeach()
    get_property(children DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
    foreach(child ${children})
      laneshift_keep_libraries_loaded(${child})
    endforeach()
  endfunction()
  cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL laneshift_keep_libraries_loaded
                 ${CMAKE_SOURCE_DIR})
endif()
