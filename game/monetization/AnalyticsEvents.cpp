/*
 * Start asks the analytics client to sort out its dependencies, and the callback raises one
 * engine-wide flag on success. Event and SetUserProperty test that flag before they forward a
 * call, and the named events go through Event, so they need no check of their own. The flag lives
 * in the engine's service registry rather than in the component, so the static methods need no
 * instance.
 */
#include "game/monetization/AnalyticsEvents.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "packages/analytics/Analytics.h"

namespace {
struct ReadyFlag {
  bool value = false;
};
// Hands out a reference so that the callback in Start can write the same flag that isReady reads.
bool& Ready() {
  return engine::Engine::Get().Services().Get<ReadyFlag>().value;
}
}  // namespace

bool AnalyticsEvents::isReady() {
  return Ready();
}

void AnalyticsEvents::Awake() {
  engine::DontDestroyOnLoad(GetGameObject());
}

void AnalyticsEvents::Start() {
  using packages::analytics::Analytics;
  using packages::analytics::DependencyStatus;
  Analytics::CheckAndFixDependenciesAsync([](DependencyStatus status) {
    if (status != DependencyStatus::Available) {
      engine::Debug::LogError(std::string("Could not resolve all analytics dependencies: ") +
                              packages::analytics::ToString(status));
      return;
    }
    Analytics::SetAnalyticsCollectionEnabled(true);
    // Raised last: from here on Event forwards calls, so collection has to be enabled first.
    Ready() = true;
  });
}

void AnalyticsEvents::Event(const std::string& name, const std::string& parameterName,
                            const std::string& parameterValue) {
  if (!isReady()) return;
  packages::analytics::Analytics::LogEvent(name, parameterName, parameterValue);
}

void AnalyticsEvents::SetUserProperty(const std::string& name, const std::string& property) {
  if (!isReady()) return;
  packages::analytics::Analytics::SetUserProperty(name, property);
}

void AnalyticsEvents::MainMenuStarted() {
  Event("main_menu_started", "main_menu_started", "started");
}

void AnalyticsEvents::CarSelectionStarted() {
  Event("car_selection_started", "car_sele_started", "started");
}

void AnalyticsEvents::CarChosen(int carIndex) {
  // The index is part of the name, so each car is an event of its own: 3 gives "car_choose_3".
  const std::string name = "car_choose_" + std::to_string(carIndex);
  Event(name, name, "selected");
}

void AnalyticsEvents::LevelSelectionStarted() {
  Event("lvl_sel_started", "lvl_sel_started", "started");
}

void AnalyticsEvents::ModeSelectionStarted() {
  Event("mode_sele_started", "mode_sele_started", "started");
}

void AnalyticsEvents::GameplayStarted(int levelIndex) {
  const std::string name = "gameplay_" + std::to_string(levelIndex) + "_started";
  Event(name, name, "started");
}
