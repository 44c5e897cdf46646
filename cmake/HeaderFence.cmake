# Linking a third-party library PRIVATE keeps its include folder away from the libraries above,
# but headers under the system include folder (<AL/al.h>, <curl/curl.h>, <SDL2/SDL.h>) are
# found by every compiler call anyway. A fence is a folder of same-named headers that stop the
# build; every target puts the fences of the libraries it does not wrap in front of its include
# path, so only the wrapper (and its tests) can include a wrapped library.

set(LANESHIFT_FENCE_ROOT ${CMAKE_BINARY_DIR}/fence)

# laneshift_fence(DEPENDENCY HEADER_FOLDER): fences the headers under HEADER_FOLDER (for example
# /usr/include/AL, reached as <AL/...>) for every target that does not wrap DEPENDENCY.
function(laneshift_fence dependency folder)
  if(NOT IS_DIRECTORY "${folder}")
    message(STATUS "No headers of ${dependency} to fence in '${folder}'")
    return()
  endif()
  string(MAKE_C_IDENTIFIER "${dependency}" id)
  set(fence ${LANESHIFT_FENCE_ROOT}/${id})
  get_filename_component(prefix ${folder} NAME)
  set(stamp ${fence}/.folder)
  # Rebuilt only when the fenced folder changes, so a configure run leaves the stubs alone.
  if(EXISTS ${stamp})
    file(READ ${stamp} fenced)
  endif()
  if(NOT fenced STREQUAL folder)
    file(REMOVE_RECURSE ${fence})
    file(GLOB_RECURSE headers RELATIVE ${folder} ${folder}/*.h ${folder}/*.hpp)
    foreach(header ${headers})
      file(WRITE ${fence}/${prefix}/${header}
           "#error \"<${prefix}/${header}> belongs to ${dependency}; only the library that wraps it may include it\"\n")
    endforeach()
    file(WRITE ${stamp} "${folder}")
  endif()
  set_property(GLOBAL APPEND PROPERTY LANESHIFT_FENCED ${dependency})
  set_property(GLOBAL PROPERTY LANESHIFT_FENCE_${id} ${fence})
endfunction()

# laneshift_fence_target(TARGET [WRAPPED...]): puts every fence on TARGET's own include path
# except those of the dependencies it wraps.
function(laneshift_fence_target target)
  get_property(fenced GLOBAL PROPERTY LANESHIFT_FENCED)
  foreach(dependency ${fenced})
    if(NOT dependency IN_LIST ARGN)
      string(MAKE_C_IDENTIFIER "${dependency}" id)
      get_property(fence GLOBAL PROPERTY LANESHIFT_FENCE_${id})
      target_include_directories(${target} BEFORE PRIVATE ${fence})
    endif()
  endforeach()
endfunction()
