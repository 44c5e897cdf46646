/*
 * Detects the change into the last lap by comparing with the lap of the previous call, then runs
 * down a timer.
 */
#include "game/levels/FinalLapCallout.h"

#include "engine/core/Time.h"
#include "game/levels/LevelRace.h"

void FinalLapCallout::Follow(int lap, int laps, float dt) {
  if (left > 0) left -= dt;
  // With 3 laps, going from 2 to 3 starts the callout; going from 0 to 3 does not, since no
  // earlier lap was seen.
  if (laps > 1 && lap == laps && lastLap > 0 && lastLap < laps) left = kShownSeconds;
  lastLap = lap;
  if (engine::GameObject* o = callout.Get(); o && o->ActiveSelf() != (left > 0))
    o->SetActive(left > 0);
}

void FinalLapCallout::Update() {
  if (const LevelRace* r = race.Get())
    Follow(r->PlayerLap(), r->Laps(), static_cast<float>(engine::Time::DeltaTime()));
}
