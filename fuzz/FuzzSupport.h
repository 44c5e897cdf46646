#pragma once
// Shared by the fuzz targets that reach a loader through the file it reads: a scratch folder
// that lives as long as the process, and a quiet log (echoing every warning would cost more
// than the parse under test).
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/Application.h"

namespace fuzz_support {

// Aborts with the condition's text, so a broken expectation shows up as a crash with a stack.
#define FUZZ_EXPECT(condition)                                            \
  do {                                                                    \
    if (!(condition)) fuzz_support::Fail(#condition, __FILE__, __LINE__); \
  } while (0)

[[noreturn]] inline void Fail(const char* condition, const char* file, int line) {
  std::fprintf(stderr, "%s:%d: expectation failed: %s\n", file, line, condition);
  std::abort();
}

class ScratchFolder {
 public:
  ScratchFolder() {
    engine::Debug::SetEcho(false);
    // TMPDIR when set (the smoke run cleans it up even after a crash), else a memory-backed
    // folder, which keeps the loaders' fsync cheap.
    std::filesystem::path base = "/dev/shm";
    const char* tmpdir = std::getenv("TMPDIR");
    if ((tmpdir && *tmpdir) || !std::filesystem::is_directory(base) ||
        ::access(base.c_str(), W_OK) != 0)
      base = std::filesystem::temp_directory_path();
    std::string pattern = (base / "laneshift-fuzz-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) std::abort();
    path = pattern;
  }
  ~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::string& Path() const { return path; }
  std::string File(std::string_view name) const { return path + "/" + std::string(name); }

  // Writes bytes to name (creating its folders), replacing whatever was there.
  void Write(std::string_view name, std::string_view bytes) const {
    const std::filesystem::path file = File(name);
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) std::abort();
  }
  void Remove(std::string_view name) const {
    std::error_code ignored;
    std::filesystem::remove(File(name), ignored);
  }
  // Names in the folder itself that start with prefix.
  std::vector<std::string> Starting(std::string_view prefix) const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(path)) {
      const std::string name = entry.path().filename().string();
      if (name.rfind(prefix, 0) == 0) names.push_back(name);
    }
    return names;
  }
  bool Exists(std::string_view name) const { return std::filesystem::exists(File(name)); }
  std::string Read(std::string_view name) const {
    std::ifstream in(File(name), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

 private:
  std::string path;
};

inline std::string_view Text(const std::uint8_t* bytes, std::size_t size) {
  return {reinterpret_cast<const char*>(bytes), size};
}

// A scratch folder that is also the game's data folder, for loaders that read from there.
inline const ScratchFolder& DataFolderScratch() {
  static const ScratchFolder scratch;
  static const bool pointed = (engine::Application::PersistentDataPath(scratch.Path()), true);
  (void)pointed;
  return scratch;
}

}  // namespace fuzz_support
