#pragma once
// Per-engine state shared by a simulated network's objects: its settings, its initialization
// and its fill draws.
#include <random>
#include <string>

#include "engine/core/Engine.h"
#include "packages/ads/NetworkSettings.h"

namespace packages::ads {

template <class Tag>
class NetworkRuntime {
 public:
  NetworkRuntime() : settings(NetworkSettings::Load(Tag::SettingsAsset)), random(settings.seed) {}
  static NetworkRuntime& Get() { return engine::Engine::Get().Services().Get<NetworkRuntime>(); }

  bool Fill() {
    if (settings.initializationFails) return false;
    if (settings.fillRate >= 1) return true;
    if (settings.fillRate <= 0) return false;
    return std::uniform_real_distribution<double>(0, 1)(random) < settings.fillRate;
  }

  NetworkSettings settings;
  std::mt19937 random;
  bool initializeRequested = false;
  bool initialized = false;
};

}  // namespace packages::ads
