// Feeds arbitrary bytes to the remote configuration twice: as the cache file an earlier run
// left while the fetch fails, and as the answer of a fetch. A failed fetch never touches the
// cache file and answers the cached configuration exactly when the cache is a JSON object,
// else the empty one. A taken answer becomes the configuration and the cache, and a later
// failed fetch brings back the same configuration from that cache; a refused answer leaves
// the configuration and the cache as they were.
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/core/Engine.h"
#include "engine/platform/Application.h"
#include "fuzz/FuzzSupport.h"
#include "packages/remoteconfig/ConfigManager.h"
#include "packages/remoteconfig/RemoteConfigSettings.h"

namespace {

using namespace packages::remoteconfig;

constexpr const char* kCache = RemoteConfigSettings::CacheFile;
constexpr const char* kKnownCache = R"({"known": 1})";

struct Harness {
  Harness() {
    engine::Application::PersistentDataPath(scratch.File("data"));
    // One assets folder whose address is refused at once, one that reads the answer file.
    scratch.Write("failing/resources/RemoteConfigSettings.json",
                  R"({"address": "unsupported:nowhere", "timeoutSeconds": 1})");
    scratch.Write("answering/resources/RemoteConfigSettings.json",
                  R"({"address": "file:answer.json", "timeoutSeconds": 1})");
    ConfigManager::SubscribeFetchCompleted([this](const ConfigResponse& r) { response = r; });
  }

  ConfigResponse Fetch(const char* assets) {
    engine::Application::AssetsPath(scratch.File(assets));
    response.reset();
    ConfigManager::FetchConfigs();
    FUZZ_EXPECT(!response);  // the completion waits for the frame loop
    FUZZ_EXPECT(ConfigManager::WaitForFetch(60));
    engine.Frame(1.0f / 60.0f);
    FUZZ_EXPECT(response);
    return *response;
  }

  fuzz_support::ScratchFolder scratch;
  engine::Engine engine;
  std::optional<ConfigResponse> response;
};

// Every typed read of every key, for the sanitizers; the key list must match the values.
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

nlohmann::json ObjectOrEmpty(std::string_view text) {
  auto json = nlohmann::json::parse(text, nullptr, false);
  return json.is_object() ? json : nlohmann::json::object();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  static Harness harness;
  const auto& scratch = harness.scratch;
  const std::string_view text = fuzz_support::Text(bytes, size);

  // The bytes as the cache, with a fetch that fails.
  scratch.Write("data/" + std::string(kCache), text);
  ConfigResponse response = harness.Fetch("failing");
  FUZZ_EXPECT(response.status == ConfigRequestStatus::Failed);
  FUZZ_EXPECT(scratch.Read("data/" + std::string(kCache)) == text);
  const nlohmann::json& cached = ConfigManager::AppConfig().Values();
  FUZZ_EXPECT(cached.is_object());
  if (response.requestOrigin == ConfigOrigin::Cached) {
    FUZZ_EXPECT(cached == ObjectOrEmpty(text));
  } else {
    FUZZ_EXPECT(response.requestOrigin == ConfigOrigin::Default);
    FUZZ_EXPECT(cached.empty());
  }
  ReadAll(ConfigManager::AppConfig());

  // The bytes as the answer, over a cache that holds a known configuration.
  scratch.Write("data/" + std::string(kCache), kKnownCache);
  scratch.Write("answering/answer.json", text);
  response = harness.Fetch("answering");
  if (response.status == ConfigRequestStatus::Failed) {
    FUZZ_EXPECT(response.requestOrigin == ConfigOrigin::Cached);
    FUZZ_EXPECT(ConfigManager::AppConfig().Values() == nlohmann::json::parse(kKnownCache));
    FUZZ_EXPECT(scratch.Read("data/" + std::string(kCache)) == kKnownCache);
    return 0;
  }
  FUZZ_EXPECT(response.status == ConfigRequestStatus::Success);
  FUZZ_EXPECT(response.requestOrigin == ConfigOrigin::Remote);
  const nlohmann::json answered = ConfigManager::AppConfig().Values();
  FUZZ_EXPECT(answered.is_object() && answered == ObjectOrEmpty(text));
  ReadAll(ConfigManager::AppConfig());

  // What the answer left in the cache comes back when the next fetch fails.
  response = harness.Fetch("failing");
  FUZZ_EXPECT(response.requestOrigin == ConfigOrigin::Cached);
  FUZZ_EXPECT(ConfigManager::AppConfig().Values() == answered);
  return 0;
}
