# The web page: laneshift.js, its .wasm and worker, the packed assets (laneshift.data) and the
# page around them (index.html, page.js), all in the build folder.
target_link_options(laneshift PRIVATE
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=134217728 -Wno-pthreads-mem-growth
  # The network services and the data folder's writes start threads without waiting.
  -sPTHREAD_POOL_SIZE=4
  -sFORCE_FILESYSTEM=1 -lidbfs.js -sEXPORTED_RUNTIME_METHODS=FS
  -sENVIRONMENT=web,worker
  --preload-file ${CMAKE_BINARY_DIR}/assets@/assets)
set_target_properties(laneshift PROPERTIES SUFFIX ".js")
add_custom_command(TARGET laneshift POST_BUILD
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_SOURCE_DIR}/web/index.html
          ${CMAKE_CURRENT_SOURCE_DIR}/web/page.js ${CMAKE_BINARY_DIR}
  COMMENT "Copying the web page")
# The packed assets are made at link time: an asset's change links the page again.
file(GLOB_RECURSE web_assets CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/*)
set_property(TARGET laneshift APPEND PROPERTY LINK_DEPENDS ${web_assets})
