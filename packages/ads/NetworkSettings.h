#pragma once
// How a simulated ad network behaves, read from its settings asset in the resources store
// ("AdNetworks/AdMob" for the first network, "AdNetworks/Helio" for the second). All times are
// real seconds, so a paused game does not stall a load. Out-of-range values are clamped with
// one warning.
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace packages::ads {

struct NetworkSettings {
  double initializationDelay = 0.5;  // until the initialization completion
  bool initializationFails = false;  // the network never becomes usable
  double loadLatency = 1.0;          // from a load to its result
  double fillRate = 1.0;             // chance that a load yields an ad, 0..1
  double interstitialSeconds = 5;    // countdown before an interstitial's close control works
  double rewardedSeconds = 15;       // how long a rewarded video must be watched to pay
  bool rewardedSkippable = true;     // whether a rewarded video can be left early (no reward)
  bool autoCloseHeadless = true;     // headless runs: an ad closes itself when its countdown ends
  std::string rewardType = "coins";  // passed with an earned reward
  double rewardAmount = 1;
  unsigned seed = 1;  // the fill draws' own random stream, apart from the game's
  // Second network: placements that play as rewarded videos; the others play as interstitials.
  std::vector<std::string> rewardedPlacements{"rewardedVideo"};

  static NetworkSettings Load(const std::string& assetName);
};

void from_json(const nlohmann::json& json, NetworkSettings& settings);

}  // namespace packages::ads
