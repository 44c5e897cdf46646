#pragma once
// Stored key-value settings: ints, floats and strings by key, kept as "prefs.json" in the data
// folder. Every change is written through at once (atomically), so settings survive a crash.
// Reading a key with a different type answers the default. A file that cannot be taken (not a
// regular file, over 1 MiB, nested too deep, not a JSON object) is kept aside under the first free
// "prefs.json.damaged-<n>" with one warning, and the settings start empty.
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

namespace engine {

class Prefs {
 public:
  static int GetInt(std::string_view key, int defaultValue = 0);
  static float GetFloat(std::string_view key, float defaultValue = 0);
  static std::string GetString(std::string_view key, std::string_view defaultValue = "");
  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string_view value);
  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();
  // Forgets the in-memory copy; the next access reads the file again (a "restart").
  static void Reload();
  static std::string FilePath();

  // The pure part of loading, without files or log lines: the settings a file text holds.
  // False, with values untouched and the reason in *reason, when the text is refused.
  static bool ReadText(std::string_view text, nlohmann::json& values,
                       std::string* reason = nullptr);
};

}  // namespace engine
