#include "game/audio/EngineSound.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"

namespace {

// Lower gears are shorter, as in a real box: gear g ends at (g / gears)^0.8 of the top speed.
constexpr float kGearSpread = 0.8f;
// A gear is kept until the speed falls this far below the point where it was shifted into.
constexpr float kDownshiftShare = 0.9f;
constexpr float kMostRevs = 1.15f;

float Redline(const Gearbox& box, int gear, int gears) {
  const float top = std::isfinite(box.topSpeedKmh) ? std::max(box.topSpeedKmh, 1.0f) : 1.0f;
  return top * std::pow(static_cast<float>(gear) / static_cast<float>(gears), kGearSpread);
}

}  // namespace

EngineTone ToneFor(const Gearbox& box, int gear, float speedKmh, bool running) {
  const int gears = std::max(1, box.gears);
  const float speed = std::isfinite(speedKmh) ? std::fabs(speedKmh) : 0.0f;
  EngineTone tone;
  tone.gear = std::clamp(gear, 1, gears);
  while (tone.gear < gears && speed > Redline(box, tone.gear, gears)) ++tone.gear;
  while (tone.gear > 1 && speed < kDownshiftShare * Redline(box, tone.gear - 1, gears)) --tone.gear;
  const float idle = std::clamp(box.idleRevs, 0.0f, 0.95f);
  const float turning = running ? speed / Redline(box, tone.gear, gears) : 0.0f;
  tone.revs = std::clamp(turning, idle, kMostRevs);
  const float rise = (tone.revs - idle) / (1 - idle);
  tone.pitch = box.idlePitch + (box.redlinePitch - box.idlePitch) * rise;
  tone.volume = std::min(1.0f, box.idleVolume + (1 - box.idleVolume) * rise);
  return tone;
}

void EngineSound::Start() {
  Apply(1);
}

void EngineSound::Update() {
  const float dt = engine::Time::DeltaTime();
  if (!(dt > 0)) return;
  Apply(glideSeconds > 0 ? 1 - std::exp(-dt / glideSeconds) : 1.0f);
}

void EngineSound::Apply(float blend) {
  const Reading now = read ? read() : Reading{};
  tone = ToneFor(gearbox, tone.gear, now.speedKmh, now.running);
  pitch += (tone.pitch - pitch) * blend;
  gain += (tone.volume * volume - gain) * blend;
  if (engine::AudioSource* s = source.Get()) {
    s->Pitch(pitch);
    s->Volume(gain);
  }
}
