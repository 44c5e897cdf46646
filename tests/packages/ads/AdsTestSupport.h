#pragma once
// Shared fixture: a temporary assets folder where each test writes the networks' settings.
#include <nlohmann/json.hpp>
#include <string>

#include "engine/platform/Application.h"
#include "engine/platform/FileSystem.h"
#include "tests/support/TestEngine.h"

namespace ads_testing {

class AdsTest : public testing_support::EngineTest {
 protected:
  AdsTest() : previousAssets(engine::Application::AssetsPath()) {
    engine::Application::AssetsPath(assets.Path());
    engine::MakeDirectories(assets.File("resources/AdNetworks"));
  }
  ~AdsTest() override { engine::Application::AssetsPath(previousAssets); }

  // Writes a network's settings: the fast defaults of these tests with the given changes.
  void Network(const std::string& name, nlohmann::json changes = nlohmann::json::object()) {
    nlohmann::json s{
        {"initializationDelay", 0.1}, {"loadLatency", 0.5},   {"fillRate", 1.0},
        {"interstitialSeconds", 2},   {"rewardedSeconds", 3}, {"rewardedSkippable", true},
        {"autoCloseHeadless", false}};
    s.update(changes);
    engine::WriteFileAtomic(assets.File("resources/AdNetworks/" + name + ".json"), s.dump());
  }

  std::string previousAssets;
  testing_support::TempFolder assets;
};

}  // namespace ads_testing
