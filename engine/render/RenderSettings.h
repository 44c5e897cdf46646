#pragma once
// Scene-wide look: linear distance fog and the ambient light. Scene builders set these; they
// keep their values until changed (a new Engine starts from the defaults).
#include "engine/core/Math.h"

namespace engine {

class RenderSettings {
 public:
  static bool Fog();
  static void Fog(bool on);
  static const Color& FogColor();
  static void FogColor(const Color& color);
  // Fog is none at the start distance and full at the end distance from the camera.
  static float FogStartDistance();
  static void FogStartDistance(float metres);
  static float FogEndDistance();
  static void FogEndDistance(float metres);
  static const Color& AmbientLight();
  static void AmbientLight(const Color& color);
};

}  // namespace engine
