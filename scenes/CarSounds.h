#pragma once
// The sounds the scene builders give their cars and the race countdown: a motor loop whose
// pitch follows the car's speed and gear, and a tick for 3, 2 and 1 and a GO chord as the
// countdown shows them. Each builds in the scene (or car template) being built.
class Counter;
class PlayerControl;
class VehicleRaceCar;

namespace engine {
class GameObject;
}
namespace catalogue {
struct CarEntry;
}

namespace scenes {

// On the race car: a child "EngineSound" with the looping motor, idling on the grid and after
// the finish, revving through the gears between.
void AddRaceEngineSound(engine::GameObject& car, VehicleRaceCar& controller,
                        const catalogue::CarEntry& entry);
// On the endless car, whose own audio source already holds the motor loop.
void AddEndlessEngineSound(engine::GameObject& car, PlayerControl& control,
                           const catalogue::CarEntry& entry);
void AddCountdownSounds(Counter& counter);

}  // namespace scenes
