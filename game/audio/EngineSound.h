#pragma once
// The motor's loop on a car, played faster as the engine revs. The revs come from the car's
// speed through a gearbox: in each gear they climb with speed to the redline, where the box
// shifts up and the revs drop to where the next gear takes over; slowing down shifts back
// down a little below the point where it shifted up, so the gear does not flutter there. A
// motor that is off (on the grid, after the finish) idles. Each frame the behaviour reads the
// car through `read`, glides the source's pitch and volume toward the tone and never starts or
// stops the source itself (whoever owns the car does). Main thread only.
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {
class AudioSource;
}

struct Gearbox {
  int gears = 5;
  float topSpeedKmh = 200;  // the last gear's redline
  // Share of the redline the engine turns at when idling or off.
  float idleRevs = 0.2f;
  // Loop pitch at idle and at the redline; the revs map linearly between them.
  float idlePitch = 0.65f;
  float redlinePitch = 1.7f;
  // Volume at idle as a share of the volume at the redline.
  float idleVolume = 0.6f;
};

struct EngineTone {
  int gear = 1;      // 1 .. gears
  float revs = 0;    // share of the redline, at least the idle share
  float pitch = 1;   // of the engine loop
  float volume = 1;  // share of the behaviour's volume
};

// The tone of a motor in the given gear at the given speed (either direction). `gear` is the
// gear the car was in: the result shifts up past the gear's redline and down once the speed
// falls well into the gear below. Speeds past the top gear's redline over-rev a little.
EngineTone ToneFor(const Gearbox& box, int gear, float speedKmh, bool running);

class EngineSound : public engine::Behaviour {
 public:
  struct Reading {
    float speedKmh = 0;
    bool running = true;
  };
  // The car's state now; unset, the car reads as standing with its motor on.
  std::function<Reading()> read;
  engine::Ref<engine::AudioSource> source;
  Gearbox gearbox;
  // The source's volume at the redline.
  float volume = 0.4f;
  // Seconds for pitch and volume to close most of the way to a new tone (a shift is heard
  // as a quick drop, not a step).
  float glideSeconds = 0.08f;

  const EngineTone& Tone() const { return tone; }

 protected:
  void Start() override;
  void Update() override;

 private:
  void Apply(float blend);
  EngineTone tone;
  float pitch = 1;
  float gain = 0;
};
