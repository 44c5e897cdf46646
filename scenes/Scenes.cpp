#include "scenes/Scenes.h"

namespace scenes {
void RegisterAll() {}
}  // namespace scenes
