// Feeds arbitrary bytes to the remote configuration's reader, as a fetched answer and as the
// cache file an earlier run left. An answer is taken exactly when it is a JSON object within the
// size and depth bounds, and then as the very object a plain parse gives; a refused one comes
// with its reason. The cache file is taken exactly when the answer would be, with the same
// object, and reading it never changes it. A taken configuration stored as the cache reads back
// as the same configuration, and every typed read of every key is safe.
#include <nlohmann/json.hpp>

#include "fuzz/FuzzSupport.h"
#include "packages/remoteconfig/ConfigCache.h"
#include "packages/remoteconfig/RemoteConfigSettings.h"
#include "packages/remoteconfig/RuntimeConfig.h"

namespace {

using packages::remoteconfig::ConfigCache;
using packages::remoteconfig::RemoteConfigSettings;
using packages::remoteconfig::RuntimeConfig;

constexpr const char* kCache = RemoteConfigSettings::CacheFile;

// The key list must match the values; the typed reads are there for the sanitizers.
void ReadAll(const RuntimeConfig& config) {
  std::size_t count = 0;
  for (const std::string& key : config.GetKeys()) {
    FUZZ_EXPECT(config.HasKey(key));
    (void)config.GetBool(key);
    (void)config.GetInt(key);
    (void)config.GetLong(key);
    (void)config.GetFloat(key);
    (void)config.GetString(key);
    (void)config.GetJson(key);
    ++count;
  }
  FUZZ_EXPECT(count == config.Values().size());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  const auto& scratch = fuzz_support::DataFolderScratch();
  const std::string_view text = fuzz_support::Text(bytes, size);

  std::string reason;
  const auto answer = ConfigCache::Parse(text, &reason);
  if (answer) {
    FUZZ_EXPECT(answer->is_object());
    FUZZ_EXPECT(*answer == nlohmann::json::parse(text, nullptr, false));
  } else {
    FUZZ_EXPECT(!reason.empty());
  }

  scratch.Write(kCache, text);
  const ConfigCache::Read cached = ConfigCache::Load();
  FUZZ_EXPECT(cached.config.has_value() == answer.has_value());
  FUZZ_EXPECT(cached.problem.empty() == answer.has_value());
  if (answer) FUZZ_EXPECT(*cached.config == *answer);
  FUZZ_EXPECT(scratch.Read(kCache) == text);
  if (!answer) return 0;

  const RuntimeConfig config(*answer);
  FUZZ_EXPECT(config.Values() == *answer);
  ReadAll(config);

  scratch.Remove(kCache);
  std::string error;
  FUZZ_EXPECT(ConfigCache::Store(*answer, &error));
  const ConfigCache::Read stored = ConfigCache::Load();
  FUZZ_EXPECT(stored.config && *stored.config == *answer && stored.problem.empty());
  return 0;
}
