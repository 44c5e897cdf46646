/*
 * Builds the services object once, using AdManager::Instance as the sign that it exists, so a
 * repeated call adds no second set of components.
 */
#include "game/monetization/Services.h"

#include "game/monetization/AdManager.h"
#include "game/monetization/AnalyticsEvents.h"
#include "game/monetization/internal/AdsRemoteConfigManager.h"

namespace Moravel::Monetization {

engine::GameObject& CreateServices() {
  if (auto* existing = AdManager::Instance()) return existing->GetGameObject();
  engine::GameObject& services = engine::GameObject::Create("Services");
  engine::DontDestroyOnLoad(services);
  services.AddComponent<AdsRemoteConfigManager>();
  services.AddComponent<AdManager>();
  services.AddComponent<AnalyticsEvents>();
  return services;
}

}  // namespace Moravel::Monetization
