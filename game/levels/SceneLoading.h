#pragma once
// Leaving a scene behind a loading panel: show the panel, load the target scene in the
// background with activation held, show the progress as a fill and as "NN%", and allow the
// switch once the progress passes 0.7. The routine advances once per frame; start it on a
// behaviour of the scene being left (it ends with that scene). The bar and text may be null.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/core/DevelopmentKitEnums.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace levels {

struct LoadingPanel {
  engine::Ref<engine::GameObject> screen;
  engine::Ref<engine::Image> bar;
  engine::Ref<engine::Text> text;
};

// Progress 0..1 as the panel shows it: whole percent, at least two digits, then "%".
std::string LoadingPercent(float progress);

// An unknown scene logs one line and leaves the panel hidden.
engine::Routine LoadSceneWithLoadingScreen(Moravel::DevelopmentKit::Scenes scene,
                                           LoadingPanel panel);

}  // namespace levels
