/*
 * Checks that the target scene is registered, shows the panel, then loads in the background while
 * a coroutine refreshes the bar and text once per frame. Activation is held before the loop starts
 * and released from inside it.
 */
#include "game/levels/SceneLoading.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace levels {

std::string LoadingPercent(float progress) {
  char text[16];
  // Rounds to the nearest percent and pads with a zero, so 0.07 gives "07%" and 0.456 gives "46%".
  std::snprintf(text, sizeof text, "%02ld%%", std::lround(progress * 100.0f));
  return text;
}

// The panel is taken by value so that the coroutine keeps its own copy across suspensions.
engine::Routine LoadSceneWithLoadingScreen(Moravel::DevelopmentKit::Scenes scene,
                                           LoadingPanel panel) {
  const std::string name(Moravel::DevelopmentKit::ToString(scene));
  if (name.empty() || !engine::SceneManager::IsRegistered(name)) {
    // A scene value without a name is logged by its number.
    engine::Debug::Log("Scene " + (name.empty() ? std::to_string(int(scene)) : name) +
                       " is not part of this build yet; staying here");
    co_return;
  }
  if (engine::GameObject* screen = panel.screen.Get()) screen->SetActive(true);
  std::shared_ptr<engine::AsyncOperation> operation = engine::SceneManager::LoadSceneAsync(name);
  if (!operation) co_return;
  operation->AllowSceneActivation(false);
  while (!operation->IsDone()) {
    const float progress = operation->Progress();
    if (engine::Image* bar = panel.bar.Get()) bar->FillAmount(progress);
    if (engine::Text* text = panel.text.Get()) text->SetText(LoadingPercent(progress));
    // The test is strict, so exactly 0.7 still holds the scene back.
    if (progress > 0.7f) operation->AllowSceneActivation(true);
    co_await engine::NextFrame{};
  }
}

}  // namespace levels
