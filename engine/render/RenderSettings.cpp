/*
 * Gives static access to the fog and ambient light held by the render system; nothing is stored
 * here, so a setter changes the very data a backend reads.
 */
#include "engine/render/RenderSettings.h"

#include "engine/render/RenderSystem.h"

namespace engine {
namespace {
// Get creates the system on first use, so settings can be made before any component has
// registered.
SceneLook& Look() {
  return RenderSystem::Get().Look();
}
}  // namespace

bool RenderSettings::Fog() {
  return Look().fog.enabled;
}
void RenderSettings::Fog(bool on) {
  Look().fog.enabled = on;
}
const Color& RenderSettings::FogColor() {
  return Look().fog.color;
}
void RenderSettings::FogColor(const Color& color) {
  Look().fog.color = color;
}
float RenderSettings::FogStartDistance() {
  return Look().fog.start;
}
void RenderSettings::FogStartDistance(float metres) {
  Look().fog.start = metres;
}
float RenderSettings::FogEndDistance() {
  return Look().fog.end;
}
void RenderSettings::FogEndDistance(float metres) {
  Look().fog.end = metres;
}
const Color& RenderSettings::AmbientLight() {
  return Look().ambient;
}
void RenderSettings::AmbientLight(const Color& color) {
  Look().ambient = color;
}

}  // namespace engine
