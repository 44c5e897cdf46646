/*
 * Projects the bounding boxes of the car's meshes through the camera for each listed picture shape
 * and keeps the widest extents seen. LateUpdate gathers the meshes once and measures every frame
 * after that; the report callback registered in Awake reads the totals. The component has to sit
 * on the camera's own object, or nothing is measured.
 */
#include "scenes/endless/PlayerFrameCheck.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/platform/Report.h"
#include "engine/render/Camera.h"

namespace scenes::endless {
namespace {

constexpr const char* kReportSection = "playerFrame";

// The marker, trails and speed lines ride with the car but are not the car: the speed lines
// reach past the camera on purpose.
bool RidesAlong(const engine::GameObject& part, const engine::GameObject& car) {
  for (const engine::GameObject* o = &part; o && o != &car; o = o->Parent())
    if (o->Name() == "SpeedLines" || o->Name() == "PlayerMarker") return true;
  return false;
}

}  // namespace

void PlayerFrameCheck::Awake() {
  if (reportRegistered) return;
  reportRegistered = true;
  // The callback holds a Ref, not a bare pointer, so it can tell when the component is gone. It
  // gives null then, and also when no frame was measured.
  engine::Ref<PlayerFrameCheck> self(this);
  engine::Report::AddSection(kReportSection, [self]() -> nlohmann::ordered_json {
    const PlayerFrameCheck* check = self.Get();
    if (!check || check->frames == 0) return nullptr;
    nlohmann::ordered_json out;
    out["frames"] = check->frames;
    for (const Shape& shape : check->shapes)
      out[shape.name] = {{"left", shape.left},
                         {"right", shape.right},
                         {"bottom", shape.bottom},
                         {"top", shape.top},
                         {"framesOutside", shape.framesOutside}};
    return out;
  });
}

void PlayerFrameCheck::OnDestroy() {
  if (reportRegistered) engine::Report::RemoveSection(kReportSection);
  reportRegistered = false;
}

void PlayerFrameCheck::LateUpdate() {
  const engine::Camera* camera = GetGameObject().GetComponent<engine::Camera>();
  if (!camera) return;
  // While no car or no fitting mesh is found the list stays empty and the search is repeated next
  // frame, without counting the frame.
  if (parts.empty()) {
    // The car is built once a run; its parts are gathered once, so a frame asks nothing more.
    const engine::GameObject* player = engine::GameObject::FindWithTag("Player");
    if (!player) return;
    for (engine::MeshRenderer* part : player->GetComponentsInChildren<engine::MeshRenderer>())
      if (!RidesAlong(part->GetGameObject(), *player)) parts.emplace_back(part);
    if (parts.empty()) return;
  }
  ++frames;
  const engine::Mat4 view = camera->ViewMatrix();
  // The projection uses the shape's own aspect, not the window's, so one run measures every shape.
  for (Shape& shape : shapes) {
    const engine::Mat4 clip =
        glm::perspectiveLH_NO(glm::radians(camera->FieldOfView()), shape.aspect,
                              camera->NearClipPlane(), camera->FarClipPlane()) *
        view;
    // The extents start reversed, so that points inside the picture replace them.
    float left = 1, right = 0, bottom = 1, top = 0;
    bool any = false;
    for (const engine::Ref<engine::MeshRenderer>& ref : parts) {
      const engine::MeshRenderer* part = ref.Get();
      if (!part || !part->Visible()) continue;
      const engine::MeshBounds& box = part->Mesh()->LocalBounds();
      const engine::Mat4 toClip = clip * part->GetTransform().LocalToWorld();
      // Each bit of corner picks max or min on one axis: 5 is binary 101, so max x, min y and max
      // z.
      for (int corner = 0; corner < 8; ++corner) {
        const engine::Vec4 c = toClip * engine::Vec4((corner & 1) ? box.max.x : box.min.x,
                                                     (corner & 2) ? box.max.y : box.min.y,
                                                     (corner & 4) ? box.max.z : box.min.z, 1);
        // A corner behind the eye is as far out of the picture as it gets.
        const float x = c.w > 0 ? (c.x / c.w) * 0.5f + 0.5f : -1;
        const float y = c.w > 0 ? (c.y / c.w) * 0.5f + 0.5f : -1;
        left = std::min(left, x);
        right = std::max(right, x);
        bottom = std::min(bottom, y);
        top = std::max(top, y);
        any = true;
      }
    }
    // With no part visible the reversed starting extents must not be merged.
    if (!any) continue;
    shape.left = std::min(shape.left, left);
    shape.right = std::max(shape.right, right);
    shape.bottom = std::min(shape.bottom, bottom);
    shape.top = std::max(shape.top, top);
    // Counts a frame once per shape, however many edges the car crosses.
    if (left < 0 || right > 1 || bottom < 0 || top > 1) ++shape.framesOutside;
  }
}

}  // namespace scenes::endless
