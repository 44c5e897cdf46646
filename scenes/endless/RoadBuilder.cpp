/*
 * Builds the endless road: a ring object with its patches, each carrying a surface, two trigger
 * gates and its dressing, then the sky. Fog is set up first because the sky takes its haze from
 * the fog colour. Meshes and materials for the surface and the streaks are made once and shared by
 * all patches.
 */
#include "scenes/endless/RoadBuilder.h"

#include <cmath>
#include <string>

#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "game/endless/EnvironmentRegenerator.h"
#include "game/endless/PatchEndTrigger.h"
#include "game/endless/ThemeSchedule.h"
#include "scenes/art/RoadMarkings.h"
#include "scenes/art/Scenery.h"
#include "scenes/endless/EndlessSky.h"
#include "scenes/endless/PatchDressing.h"

namespace scenes::endless {
namespace {

constexpr int kThemeCount = kEnvPatchTypeCount;
constexpr float kTriggerHeight = 12;
constexpr float kVerge = 40;

// The width reaches half a lane past the outermost centres: lanes at -3, 0 and 3 have spacing 3
// and give 9. It assumes even spacing in ascending order, and fewer than two lanes fall back to
// 3.5.
float RoadWidth(const RoadLayout& layout) {
  if (layout.laneX.size() < 2) return 3.5f;
  const float spacing =
      (layout.laneX.back() - layout.laneX.front()) / static_cast<float>(layout.laneX.size() - 1);
  return spacing * static_cast<float>(layout.laneX.size());
}

// A trigger slab across the whole road at local z.
engine::BoxCollider& Gate(engine::GameObject& patch, const char* name, float z, float width) {
  engine::GameObject& gate = engine::GameObject::Create(name, &patch);
  // Raised by half its height so that the slab stands on the ground.
  gate.GetTransform().LocalPosition(engine::Vec3(0, kTriggerHeight / 2, z));
  auto& box = gate.AddComponent<engine::BoxCollider>();
  box.IsTrigger(true);
  box.Size(engine::Vec3(width + 4, kTriggerHeight, 1));
  return box;
}

}  // namespace

// Indexed by theme number, the same order the sky's looks use.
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

  const float width = RoadWidth(layout);
  const int lanes = static_cast<int>(layout.laneX.size());
  // One road for every patch: the asphalt with its edge lines, and the lanes' streaks.
  auto asphalt = engine::Material::Create({1, 1, 1, 1}, "asphalt");
  const auto surface = engine::Mesh::RoadStrip(width, layout.patchLength, 1);
  const auto streaks = scenes::art::LaneStreaks(width, std::max(lanes, 1), layout.patchLength);
  const auto paint = engine::Material::Create({1, 1, 1, 1});
  const ThemeSchedule schedule(layout.patchesPerTheme);
  // At least one patch is built, even if the layout asks for none.
  const int count = std::max(1, layout.patches);
  for (int i = 0; i < count; ++i) {
    engine::GameObject& patch = engine::GameObject::Create("Patch" + std::to_string(i), &root);
    // Patch0 lies one length behind the origin and Patch1 starts at it. firstPatchZ below must
    // stay equal to Patch0's position, so that patch i is dressed for place i: with length 100,
    // Patch3 is at 200 and (200 + 100) / 100 = 3.
    patch.GetTransform().LocalPosition(
        engine::Vec3(0, 0, (static_cast<float>(i) - 1) * layout.patchLength));
    engine::GameObject::Create("Road", &patch).AddComponent<engine::MeshRenderer>(surface, asphalt);
    engine::GameObject::Create("LaneStreaks", &patch)
        .AddComponent<engine::MeshRenderer>(streaks, paint);
    Gate(patch, "PatchEnd", layout.patchLength, width)
        .GetGameObject()
        .AddComponent<PatchEndTrigger>();
    // This gate stands 2 past the patch's start, while PatchEnd stands at its far end.
    auto& changer = Gate(patch, "FogChanger", 2, width).GetGameObject().AddComponent<FogChanger>();
    changer.Citylights = fog;
    road.fogChangers.push_back(&changer);

    auto& dressing = patch.AddComponent<PatchDressing>();
    dressing.schedule = schedule;
    dressing.layout = {layout.patchLength, width, kVerge};
    dressing.firstPatchZ = -layout.patchLength;
    // Differs for each patch, so two patches with the same theme get different seeds.
    dressing.seed = 1000u + static_cast<std::uint32_t>(i);
    dressing.fogChanger = &changer;
    // Runs after all the fields above are set, since it reads them, and before the filler, which
    // is handed the theme it chose.
    dressing.DressForPlace();

    if (fill) fill(patch, i, dressing.Dressed().theme);
    ring.patches.emplace_back(&patch);
    road.patches.push_back(&patch);
  }
  road.sky = &BuildEndlessSky();
  return road;
}

}  // namespace scenes::endless
