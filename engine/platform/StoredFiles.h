#pragma once
// Care of the files the game writes into the data folder with WriteFileAtomic: damaged files
// are kept for inspection under numbered names, and what an interrupted write left behind is
// cleared before the file is first read, so it can never stand in the way of the next write.
#include <string>

namespace engine {

// Moves whatever is at path (a file, a FIFO, a link, a directory) to the first free
// "<path>.damaged-<n>", n from 1, so an earlier kept copy is never overwritten. The kept name,
// or empty when nothing could be moved (the caller's log line says so).
std::string KeepDamagedCopy(const std::string& path);

// Clears "<path>.tmp": a file is removed (a kill between writing and renaming leaves one, and the
// file at path is the last whole save), a directory of that name is removed when empty and
// otherwise kept aside as a damaged copy. Logs what it did; nothing when there was nothing.
void ClearStaleTemporary(const std::string& path);

}  // namespace engine
