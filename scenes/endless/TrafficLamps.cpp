/*
 * Each late update copies the lit-lamps state to the car, if any.
 */
#include "scenes/endless/TrafficLamps.h"

#include "scenes/art/TimeOfDay.h"

namespace scenes::endless {

void TrafficLamps::LateUpdate() {
  if (Vorn_TrafficCar* c = car.Get()) c->headlightsOn = art::TimeOfDay::LampsLit();
}

}  // namespace scenes::endless
