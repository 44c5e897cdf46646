#pragma once
// Lights a car model's lamps when its scene's time of day asks for them (TimeOfDay.h): the
// head lamps with their pools on the road ahead, the tail lamps at a running glow, and the
// lenses brighter. By day every lamp is off and the lenses are dim. It follows the time of day
// from frame to frame, so a car driving into a dusk theme switches its lamps on.
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "scenes/art/LowPolyCar.h"

namespace scenes::art {

// Metres of road a head lamp's pool covers.
inline constexpr float kHeadLampPool = 9;
// A tail lamp's glow while it is lit but not braking.
inline constexpr float kTailLampRunning = 0.35f;

class CarLamps : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::Light>> head, tail;
  // The lenses' materials when they are the car's own (null when shared with other cars):
  // their emission is set to lensLit or lensDim.
  std::shared_ptr<engine::Material> headLens, tailLens;
  engine::Color headLensLit, tailLensLit;

  bool Lit() const { return lit; }

 protected:
  void Awake() override;
  void LateUpdate() override;

 private:
  void Show(bool on);
  bool lit = false;
  bool shown = false;
};

// Adds the lamps of parts to a CarLamps on root.
CarLamps& AddCarLamps(engine::GameObject& root, const CarParts& parts,
                      std::shared_ptr<engine::Material> headLens = nullptr,
                      std::shared_ptr<engine::Material> tailLens = nullptr);

}  // namespace scenes::art
