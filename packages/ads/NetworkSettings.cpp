/*
 * Reads a network's settings from its asset and forces the times and the fill rate into usable
 * ranges, so that code using a loaded NetworkSettings need not check them again.
 */
#include "packages/ads/NetworkSettings.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/ResourcesJson.h"

namespace packages::ads {

// A missing key keeps the value s already holds, here the struct's default; a value of the wrong
// type makes the json library throw.
void from_json(const nlohmann::json& j, NetworkSettings& s) {
  s.initializationDelay = j.value("initializationDelay", s.initializationDelay);
  s.initializationFails = j.value("initializationFails", s.initializationFails);
  s.loadLatency = j.value("loadLatency", s.loadLatency);
  s.fillRate = j.value("fillRate", s.fillRate);
  s.interstitialSeconds = j.value("interstitialSeconds", s.interstitialSeconds);
  s.rewardedSeconds = j.value("rewardedSeconds", s.rewardedSeconds);
  s.rewardedSkippable = j.value("rewardedSkippable", s.rewardedSkippable);
  s.autoCloseHeadless = j.value("autoCloseHeadless", s.autoCloseHeadless);
  s.rewardType = j.value("rewardType", s.rewardType);
  s.rewardAmount = j.value("rewardAmount", s.rewardAmount);
  s.seed = j.value("seed", s.seed);
  s.rewardedPlacements = j.value("rewardedPlacements", s.rewardedPlacements);
}

namespace {
// Returns whether the value changed. NaN and both infinities become low, so an infinite
// loadLatency turns into 0, not 3600, while a fillRate of 1.5 becomes 1.
bool Clamp(double& value, double low, double high) {
  const double clamped = std::isfinite(value) ? std::clamp(value, low, high) : low;
  const bool changed = clamped != value;
  value = clamped;
  return changed;
}
}  // namespace

NetworkSettings NetworkSettings::Load(const std::string& assetName) {
  NetworkSettings s = engine::LoadResource<NetworkSettings>(assetName);
  bool clamped = Clamp(s.initializationDelay, 0, 3600);
  // The |= does not short-circuit, so later fields are clamped even after an earlier one was.
  clamped |= Clamp(s.loadLatency, 0, 3600);
  clamped |= Clamp(s.fillRate, 0, 1);
  clamped |= Clamp(s.interstitialSeconds, 0, 600);
  clamped |= Clamp(s.rewardedSeconds, 0, 600);
  if (clamped)
    engine::Debug::LogWarning("Ad network settings '" + assetName + "' clamped to range");
  return s;
}

}  // namespace packages::ads
