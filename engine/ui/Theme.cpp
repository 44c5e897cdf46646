#include "engine/ui/Theme.h"

#include "engine/core/Engine.h"
#include "engine/platform/Application.h"
#include "engine/ui/ThemeFile.h"

namespace engine::ui {
namespace {

// The engine's copy of the theme, read when first asked for.
struct LoadedTheme {
  Theme theme = LoadTheme(Application::AssetsPath());
};

}  // namespace

const Theme& CurrentTheme() {
  return Engine::Get().Services().Get<LoadedTheme>().theme;
}

}  // namespace engine::ui
