#pragma once
// Shared fixture: a temporary assets folder holding the two networks' settings and the remote
// configuration, and the services object built as the boot scene builds it.
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/FileSystem.h"
#include "game/core/SaveData.h"
#include "game/monetization/AdManager.h"
#include "game/monetization/AdManagerHooks.h"
#include "game/monetization/Services.h"
#include "tests/support/TestEngine.h"

namespace monetization_testing {

class MonetizationTest : public testing_support::EngineTest {
 protected:
  MonetizationTest() : previousAssets(engine::Application::AssetsPath()) {
    engine::Application::AssetsPath(assets.Path());
    engine::MakeDirectories(assets.File("resources/AdNetworks"));
    RemoteConfig(nlohmann::json::object());
    SaveData::ResetForTests();
    Moravel::Monetization::AdManagerHooks::Get() = {};
  }
  ~MonetizationTest() override {
    Moravel::Monetization::AdManagerHooks::Get() = {};
    SaveData::ResetForTests();
    engine::Application::AssetsPath(previousAssets);
  }

  // A network that initializes and loads quickly; changes as given ("fillRate": 0 = empty).
  void Network(const std::string& name, nlohmann::json changes = nlohmann::json::object()) {
    nlohmann::json s{
        {"initializationDelay", 0.1}, {"loadLatency", 0.3},   {"fillRate", 1.0},
        {"interstitialSeconds", 1},   {"rewardedSeconds", 2}, {"rewardedSkippable", true},
        {"autoCloseHeadless", true}};
    s.update(changes);
    engine::WriteFileAtomic(assets.File("resources/AdNetworks/" + name + ".json"), s.dump());
  }
  void Networks(double adMobFill, double helioFill) {
    Network("AdMob", {{"fillRate", adMobFill}});
    Network("Helio", {{"fillRate", helioFill}});
  }
  // What the remote configuration serves (through a bundled file address).
  void RemoteConfig(const nlohmann::json& config) {
    engine::MakeDirectories(assets.File("remote"));
    engine::WriteFileAtomic(assets.File("remote/config.json"), config.dump());
    engine::WriteFileAtomic(assets.File("resources/RemoteConfigSettings.json"),
                            R"({"address": "file:remote/config.json", "timeoutSeconds": 1})");
  }
  // Builds the services and runs until both networks have initialized and loaded.
  Moravel::Monetization::AdManager& Boot(float seconds = 4) {
    Moravel::Monetization::CreateServices();
    StepSeconds(seconds);
    return *Moravel::Monetization::AdManager::Instance();
  }
  bool HasLine(const std::string& text) const { return log.Contains(text); }

  std::string previousAssets;
  testing_support::TempFolder assets;
};

}  // namespace monetization_testing
