#pragma once
// The main menu's backdrop: the player's chosen car parked on a city road at dusk, under a
// sky with a low sun and a skyline, seen by a camera that slowly circles the car. The view is
// a cached picture (engine::CachedView) refreshed five times a second; the menu's UI is drawn
// over it in every frame.
//
// It shows only while the main panel does: BackdropSwitch brings it in (the backdrop's camera,
// light and dusk fog in place of the showroom's) and puts everything back when the panel goes.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/core/CarCatalogue.h"

namespace engine {
class Camera;
class Light;
}  // namespace engine

namespace scenes::menu {

// Circles its object around a point at a steady pace in real time, turned so that the point
// stays at one place on the screen: the menu's buttons keep the left of the screen and the car
// stands clear of them on the right, whichever way the camera faces.
class BackdropOrbit : public engine::Behaviour {
 public:
  engine::Vec3 centre{0};
  // The point held in frame, above the centre: the middle of the car's body.
  engine::Vec3 lookOffset{0, 0.65f, 0};
  // Where that point sits on the screen, from the middle, in half screen heights (so the same
  // place in the menu's reference units at any aspect); right and up are positive.
  engine::Vec2 frameAt{0};
  // The camera's vertical field of view on a window of 16:9 or wider; a narrower one (a
  // tablet's 4:3) widens it to keep the same sideways view, so the car stays in frame.
  float fieldOfView = 40;
  float radius = 10.5f;
  float height = 1.5f;
  float degreesPerSecond = 6;
  float angle = 150;

  void Update() override;
  // Places the object for the current angle.
  void Place();
  // The way to look from `eye` for `point` to show at `frameAt` under a vertical field of view.
  static engine::Vec3 LookDirection(const engine::Vec3& eye, const engine::Vec3& point,
                                    engine::Vec2 frameAt, float fieldOfViewDegrees);
};

class BackdropSwitch : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> backdrop;
  engine::Ref<engine::GameObject> carStand;
  // Switched off while the backdrop shows: the showroom's camera and light.
  engine::Ref<engine::Camera> showroomCamera;
  engine::Ref<engine::Light> showroomLight;
  std::vector<catalogue::CarEntry> cars;
  // models[i] is cars[i]'s, built when first shown.
  std::vector<engine::Ref<engine::GameObject>> models;

  // Brings the backdrop in; runs each time the panel shows, and once the switch is set up if
  // its panel is already showing.
  void Show();

 protected:
  // The showroom's camera and light are looked up once the scene is loaded.
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ShowChosenCar();
  void ShowroomOn(bool on);
  struct Look {
    bool fog;
    engine::Color fogColor, ambient;
    float fogStart, fogEnd;
  } saved{};
};

// Builds the backdrop (inactive) and puts its switch on the main panel.
void BuildMenuBackdrop(engine::GameObject& mainPanel);

}  // namespace scenes::menu
