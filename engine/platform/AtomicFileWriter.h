#pragma once
// Replaces one file atomically, again and again, as WriteFileAtomic does (a temporary file
// beside it, flushed, then renamed over it, its folder flushed on a thread of its own), with the
// temporary's name and the folder worked out once: a write that succeeds asks nothing of the
// heap, so a file kept up to date during play costs the frame no allocations.
#include <string>
#include <string_view>

namespace engine {

class AtomicFileWriter {
 public:
  AtomicFileWriter() = default;
  explicit AtomicFileWriter(std::string path);

  const std::string& Path() const { return path; }
  // False (with an errno-based reason in *error) when any step fails; the old file is then
  // untouched.
  bool Write(std::string_view content, std::string* error = nullptr) const;

 private:
  std::string path;
  std::string temporary;
  std::string folder;
};

}  // namespace engine
