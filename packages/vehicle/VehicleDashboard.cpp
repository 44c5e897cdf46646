#include "packages/vehicle/VehicleDashboard.h"

#include <cmath>
#include <string>

#include "engine/ui/Text.h"
#include "packages/vehicle/CarController.h"
#include "packages/vehicle/VehicleSceneManager.h"

namespace packages::vehicle {

void VehicleDashboard::SpeedText(engine::Text* label) {
  speedText = label;
  shown = -1;
}

void VehicleDashboard::Update() {
  engine::Text* label = speedText.Get();
  CarController* car = VehicleSceneManager::ActivePlayer();
  if (!label || !car) return;
  const int kmh = static_cast<int>(std::lround(car->SpeedKmh()));
  // Short numbers fit the string's own buffer, but rewriting only on change keeps it cheap.
  if (kmh == shown) return;
  shown = kmh;
  label->SetText(std::to_string(kmh));
}

}  // namespace packages::vehicle
