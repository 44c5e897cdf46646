#pragma once
// Flushes folders to disk on a thread of its own, so that a write which replaced a file by
// renaming a flushed temporary over it need not wait for the folder. The rename has already
// made the new file whole and visible; flushing its folder only makes the new name reach the
// disk at once instead of with the file system's next commit (before it, a power cut leaves the
// old file, still whole). Requests for a folder already waiting are merged. Whatever is pending
// is flushed before the process exits normally.
#include <string>

namespace engine {

void FlushFolderSoon(const std::string& folder);
// Returns once every folder asked for before the call has been flushed.
void WaitForFolderFlushes();

}  // namespace engine
