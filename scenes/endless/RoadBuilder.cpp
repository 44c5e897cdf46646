#include "scenes/endless/RoadBuilder.h"

#include <cmath>
#include <string>

#include "engine/physics/BoxCollider.h"
#include "engine/render/RenderSettings.h"
#include "game/endless/EnvironmentRegenerator.h"
#include "game/endless/PatchEndTrigger.h"
#include "scenes/art/Scenery.h"

namespace scenes::endless {
namespace {

constexpr int kThemeCount = kEnvPatchTypeCount;
constexpr float kTriggerHeight = 12;

scenes::art::Theme ArtTheme(EnvPatchType theme) {
  return static_cast<scenes::art::Theme>(static_cast<int>(theme));
}

float RoadWidth(const RoadLayout& layout) {
  if (layout.laneX.size() < 2) return 3.5f;
  const float spacing =
      (layout.laneX.back() - layout.laneX.front()) / static_cast<float>(layout.laneX.size() - 1);
  return spacing * static_cast<float>(layout.laneX.size());
}

// A trigger slab across the whole road at local z.
engine::BoxCollider& Gate(engine::GameObject& patch, const char* name, float z, float width) {
  engine::GameObject& gate = engine::GameObject::Create(name, &patch);
  gate.GetTransform().LocalPosition(engine::Vec3(0, kTriggerHeight / 2, z));
  auto& box = gate.AddComponent<engine::BoxCollider>();
  box.IsTrigger(true);
  box.Size(engine::Vec3(width + 4, kTriggerHeight, 1));
  return box;
}

}  // namespace

std::vector<GameplayLight> ThemeFogColours() {
  std::vector<GameplayLight> colours(kThemeCount);
  for (int i = 0; i < kThemeCount; ++i)
    colours[static_cast<std::size_t>(i)].fogColor =
        scenes::art::SkyColor(static_cast<scenes::art::Theme>(i));
  return colours;
}

Road BuildRoad(const RoadLayout& layout, const PatchFiller& fill) {
  Road road;
  engine::GameObject& root = engine::GameObject::Create("Environment");
  auto& ring = root.AddComponent<EnvironmentRegenerator>();
  ring.patchLengthZ = layout.patchLength;
  road.root = &root;
  road.regenerator = &ring;

  const std::vector<GameplayLight> fog = ThemeFogColours();
  engine::RenderSettings::Fog(true);
  engine::RenderSettings::FogColor(fog[0].fogColor);
  engine::RenderSettings::FogStartDistance(layout.fogStart);
  engine::RenderSettings::FogEndDistance(layout.fogEnd);

  scenes::art::RoadPatchLayout art;
  art.length = layout.patchLength;
  art.lanes = static_cast<int>(layout.laneX.size());
  art.laneWidth =
      RoadWidth(layout) / static_cast<float>(std::max<std::size_t>(1, layout.laneX.size()));
  const float width = RoadWidth(layout);
  const int perTheme = std::max(1, layout.patchesPerTheme);
  const int count = perTheme * kThemeCount;
  for (int i = 0; i < count; ++i) {
    const auto theme = static_cast<EnvPatchType>((i / perTheme) % kThemeCount);
    engine::GameObject& patch =
        scenes::art::RoadPatch(root, art, ArtTheme(theme), 1000u + static_cast<std::uint32_t>(i));
    patch.Name("Patch" + std::to_string(i));
    patch.GetTransform().LocalPosition(
        engine::Vec3(0, 0, (static_cast<float>(i) - 1) * layout.patchLength));
    Gate(patch, "PatchEnd", layout.patchLength, width)
        .GetGameObject()
        .AddComponent<PatchEndTrigger>();
    if (i % perTheme == 0) {
      auto& changer =
          Gate(patch, "FogChanger", 2, width).GetGameObject().AddComponent<FogChanger>();
      changer.Citylights = fog;
      changer.NextPatch = theme;
      road.fogChangers.push_back(&changer);
    }
    if (fill) fill(patch, i, theme);
    ring.patches.emplace_back(&patch);
    road.patches.push_back(&patch);
  }
  return road;
}

}  // namespace scenes::endless
