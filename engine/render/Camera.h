#pragma once
// A camera draws the layers in its culling mask into its viewport, clearing it to the
// background colour first. Views are left-handed: looking along the camera's +z, world +x is to
// the right of the screen.
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace engine {

// Normalised viewport: (0, 0) is the bottom-left of the screen, (1, 1) the top-right.
struct CameraRect {
  float x = 0, y = 0, width = 1, height = 1;
  bool operator==(const CameraRect&) const = default;
};

class Camera : public Behaviour {
 public:
  // The first active, enabled camera tagged "MainCamera"; else the first active, enabled
  // camera; null when there is none.
  static Camera* Main();

  // Vertical field of view in degrees.
  float FieldOfView() const { return fieldOfView; }
  void FieldOfView(float degrees) { fieldOfView = degrees; }
  const engine::Color& BackgroundColor() const { return background; }
  void BackgroundColor(const engine::Color& color) { background = color; }
  const CameraRect& Rect() const { return rect; }
  void Rect(const CameraRect& value) { rect = value; }
  float NearClipPlane() const { return nearClip; }
  void NearClipPlane(float value) { nearClip = value; }
  float FarClipPlane() const { return farClip; }
  void FarClipPlane(float value) { farClip = value; }
  // Cameras draw in increasing depth; later ones draw over earlier ones.
  float Depth() const { return depth; }
  void Depth(float value) { depth = value; }
  // Bit i set: objects on layer i are drawn.
  std::uint32_t CullingMask() const { return cullingMask; }
  void CullingMask(std::uint32_t mask) { cullingMask = mask; }

  // Width over height of the viewport on the current screen.
  float Aspect() const;
  Mat4 ViewMatrix() const;
  // Clip space z in [-1, 1] (OpenGL convention).
  Mat4 ProjectionMatrix() const;
  // Screen pixels (origin bottom-left) and z = distance along the view; z < 0 is behind.
  Vec3 WorldToScreenPoint(const Vec3& world) const;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  float fieldOfView = 60;
  engine::Color background{0.19f, 0.3f, 0.47f, 1};
  CameraRect rect;
  float nearClip = 0.3f;
  float farClip = 1000;
  float depth = 0;
  std::uint32_t cullingMask = 0xffffffffu;
};

}  // namespace engine
