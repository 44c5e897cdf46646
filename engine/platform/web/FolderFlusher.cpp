// In the browser the data folder is a file system in memory mirrored to IndexedDB: a write is
// whole once its temporary file has been renamed, and "flushing its folder" is storing the
// mirror. The page merges requests that come while a store is running into one more store
// after it, so every save is stored, in order, without a store per file.
#include "engine/platform/FolderFlusher.h"

#include <emscripten.h>

namespace engine {

void FlushFolderSoon(const std::string&) {
  // The file system lives on the page's main thread; a write on a worker asks it from there.
  MAIN_THREAD_ASYNC_EM_ASM({
    if (Module.laneshiftStoreData) Module.laneshiftStoreData();
  });
}

// Storing finishes on its own after the frame; the page waits for it before it reports a run
// as ended, and nothing in the browser can block for it.
void WaitForFolderFlushes() {}

}  // namespace engine
