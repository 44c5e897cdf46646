/*
 * Runs the count as a coroutine: the sound starts first, the delay passes, and each later resume
 * adds one.
 */
#include "game/menus/CoinAnimateCounter.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/ui/Text.h"

void CoinAnimateCounter::OnEnable() {
  if (engine::Text* t = txt.Get()) t->SetText("");
  if (InitOnEnable) AnimateCoinCount();
}

void CoinAnimateCounter::AnimateCoinCount() {
  StartRoutine(Count());
}

engine::Routine CoinAnimateCounter::Count() {
  if (engine::AudioSource* source = CommonSource.Get()) {
    source->Clip(CountClip);
    source->Loop(true);
    source->Play();
  }
  int counter = 0;
  co_await engine::WaitRealtime{delay};
  // An Amount of zero or less skips the loop, so no number is written, yet OnDone is still raised
  // after the delay.
  while (counter < Amount) {
    co_await wait;
    ++counter;
    if (engine::Text* t = txt.Get()) t->SetText(std::to_string(counter));
  }
  OnDone.Raise();
  if (engine::AudioSource* source = CommonSource.Get()) {
    source->Clip(nullptr);
    source->Loop(false);
    source->Stop();
  }
}
