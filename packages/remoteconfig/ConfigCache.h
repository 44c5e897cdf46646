#pragma once
// The last configuration a fetch took, kept as "remoteconfig_cache.json" in the data folder and
// read back when a later fetch fails. Main thread only, except Parse.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace packages::remoteconfig {

class ConfigCache {
 public:
  struct Read {
    std::optional<nlohmann::json> config;  // a JSON object, when the cache could be used
    // Why an existing cache could not be used, for the fetch's own log line: "the cache <path>
    // is a FIFO, not a regular file; kept it as <path>.damaged-1". Empty when there was none.
    std::string problem;
  };

  static std::string Path();

  // Reads the cache without logging. A damaged cache (not a JSON object, over 1 MiB, nested
  // deeper than 64 levels) is left for the next successful fetch to replace; one that is not a
  // regular file is never opened and is moved aside as "<cache>.damaged-<n>".
  static Read Load();

  // Writes the configuration atomically, first clearing a temporary file an interrupted write
  // left and moving aside a directory in the cache's place (with one warning); a FIFO or a link
  // there is simply replaced. False, with the reason in *error, when the write failed.
  static bool Store(const nlohmann::json& config, std::string* error = nullptr);

  // The configuration a fetched answer or a cache text holds: a JSON object of at most 1 MiB and
  // 64 levels, size and depth checked before parsing. Nothing, with the reason ("not valid JSON",
  // "not a JSON object", "nested deeper than 64 levels"), otherwise. Safe on any thread.
  static std::optional<nlohmann::json> Parse(std::string_view text, std::string* reason = nullptr);
};

}  // namespace packages::remoteconfig
