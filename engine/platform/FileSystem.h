#pragma once
// File helpers with the failure modes made explicit: nothing here throws.
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Whole file as bytes, or nothing if it cannot be read. For the program's own files; a file
// that came from outside is read with ReadBoundedFile (BoundedFile.h).
std::optional<std::string> ReadFile(const std::string& path);
// Writes a temporary file in the same folder, flushes it to disk and renames it over path, so
// an interrupted write never leaves a damaged or empty file; the folder is flushed on a thread
// of its own (FolderFlusher.h). False (with errno-based reason in *error) when any step fails;
// the old file is then untouched.
bool WriteFileAtomic(const std::string& path, std::string_view content,
                     std::string* error = nullptr);
bool FileExists(const std::string& path);
bool RemoveFile(const std::string& path);
bool RenameFile(const std::string& from, const std::string& to);
bool MakeDirectories(const std::string& path);
// Joins with exactly one separator.
std::string JoinPath(std::string_view folder, std::string_view name);
// True for a relative path of plain names (no "..", no absolute root, no backslash).
bool IsSafeRelativePath(std::string_view path);

}  // namespace engine
