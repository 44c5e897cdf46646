/*
 * Turns a camera's transform and lens settings into matrices and screen pixels, taking the
 * screen's size from the render system, or 1280 by 720 when there is none. WorldToScreenPoint
 * chains the view and projection matrices, and the projection takes its shape from Aspect. Awake
 * registers the camera with the system whose list Main searches, and OnDestroy takes it out again.
 */
#include "engine/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/render/RenderSystem.h"

namespace engine {

Camera* Camera::Main() {
  RenderSystem* system = RenderSystem::Find();
  if (!system) return nullptr;
  Camera* any = nullptr;
  for (Camera* c : system->Cameras()) {
    if (!c->IsActiveAndEnabled()) continue;
    if (c->CompareTag("MainCamera")) return c;
    if (!any) any = c;
  }
  return any;
}

float Camera::Aspect() const {
  const RenderSystem* system = RenderSystem::Find();
  const float w = static_cast<float>(system ? system->ScreenWidth() : 1280) * rect.width;
  const float h = static_cast<float>(system ? system->ScreenHeight() : 720) * rect.height;
  // A viewport without height gets a square aspect, which avoids a division by zero.
  return h > 0 ? w / h : 1.0f;
}

Mat4 Camera::ViewMatrix() const {
  const Transform& t = GetTransform();
  const Vec3 eye = t.Position();
  return glm::lookAtLH(eye, eye + t.Forward(), t.Up());
}

Mat4 Camera::ProjectionMatrix() const {
  return glm::perspectiveLH_NO(glm::radians(fieldOfView), Aspect(), nearClip, farClip);
}

Vec3 Camera::WorldToScreenPoint(const Vec3& world) const {
  const Vec4 view = ViewMatrix() * Vec4(world, 1);
  const Vec4 clip = ProjectionMatrix() * view;
  const RenderSystem* system = RenderSystem::Find();
  const float sw = static_cast<float>(system ? system->ScreenWidth() : 1280);
  const float sh = static_cast<float>(system ? system->ScreenHeight() : 720);
  // For this projection w equals view.z, so a point in the camera's own plane has no pixel and
  // gets (0, 0).
  if (clip.w == 0) return Vec3(0, 0, view.z);
  const Vec2 ndc = Vec2(clip) / clip.w;
  // From -1..1 to a share of the viewport, then to pixels: ndc.x 0.5 in a full view 1280 wide
  // gives 0.75 * 1280 = 960.
  return Vec3((rect.x + (ndc.x * 0.5f + 0.5f) * rect.width) * sw,
              (rect.y + (ndc.y * 0.5f + 0.5f) * rect.height) * sh, view.z);
}

void Camera::Awake() {
  RenderSystem::Get().Add(this);
}

void Camera::OnDestroy() {
  RenderSystem::Remove(this);
}

}  // namespace engine
