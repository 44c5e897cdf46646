/*
 * Wires motor and countdown sounds onto objects that already exist. The two engine functions
 * attach an EngineSound with a source, a gearbox and a read callback that reports the car's
 * current speed and whether its motor runs. The callbacks hold the controller through engine::Ref
 * and test it on each call, because they stay with the sound after these functions return.
 */
#include "scenes/CarSounds.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "game/audio/ClipLibrary.h"
#include "game/audio/EngineSound.h"
#include "game/audio/SoundOnShow.h"
#include "game/core/CarCatalogue.h"
#include "game/endless/PlayerControl.h"
#include "game/levels/Counter.h"
#include "game/levels/VehicleRaceCar.h"

namespace scenes {
namespace {

// A race car tops out near 160 km/h: four gears, each heard clearly.
constexpr int kRaceGears = 4;
// The endless car runs at 300 km/h and more; six gears keep the motor from sitting on its
// redline.
constexpr int kEndlessGears = 6;
constexpr float kEngineVolume = 0.35f;

}  // namespace

// The source goes on a child object made here, so the caller needs no audio source on the car.
void AddRaceEngineSound(engine::GameObject& car, VehicleRaceCar& controller,
                        const catalogue::CarEntry& entry) {
  engine::GameObject& object = engine::GameObject::Create("EngineSound", &car);
  auto& loop = object.AddComponent<engine::AudioSource>();
  loop.Clip(ClipLibrary::Get("engine"));
  loop.Loop(true);
  loop.OutputGroup("SFX");
  auto& sound = object.AddComponent<EngineSound>();
  sound.source = &loop;
  sound.volume = kEngineVolume;
  sound.gearbox.gears = kRaceGears;
  sound.gearbox.topSpeedKmh = entry.race.topSpeedKmh;
  // Without a controller the default Reading is returned instead of touching a missing car.
  sound.read = [car = engine::Ref<VehicleRaceCar>(&controller)] {
    const VehicleRaceCar* c = car.Get();
    return c ? EngineSound::Reading{c->SpeedKmh(), c->EngineRunning()} : EngineSound::Reading{};
  };
}

// Call this after the car has its AudioSource: the source is looked up, not created, and its clip,
// loop and group are left as they are.
void AddEndlessEngineSound(engine::GameObject& car, PlayerControl& control,
                           const catalogue::CarEntry& entry) {
  auto& sound = car.AddComponent<EngineSound>();
  sound.source = car.GetComponent<engine::AudioSource>();
  sound.volume = kEngineVolume;
  sound.gearbox.gears = kEndlessGears;
  // The gears are spread up to the boosted top speed, so boosting stays within the gearbox's
  // range.
  sound.gearbox.topSpeedKmh = entry.boostTopSpeed;
  sound.read = [driver = engine::Ref<PlayerControl>(&control)] {
    const PlayerControl* c = driver.Get();
    return EngineSound::Reading{c ? c->currentSpeed : 0.0f, true};
  };
}

// Reads the counter's Three, Two, One and Go during the call, so they must be set before it.
void AddCountdownSounds(Counter& counter) {
  engine::GameObject& object = counter.GetGameObject();
  auto& source = object.AddComponent<engine::AudioSource>();
  source.PlayOnAwake(false);
  source.OutputGroup("SFX");
  auto& cues = object.AddComponent<SoundOnShow>();
  cues.source = &source;
  const auto tick = ClipLibrary::Get("countdown_tick");
  cues.cues = {{counter.Three, tick},
               {counter.Two, tick},
               {counter.One, tick},
               {counter.Go, ClipLibrary::Get("countdown_go")}};
}

}  // namespace scenes
