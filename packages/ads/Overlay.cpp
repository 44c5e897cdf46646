/*
 * Runs one full-screen ad from Begin through Tick to End; Close and Skip merely record an outcome,
 * which is set once and handed on by End.
 */
#include "packages/ads/Overlay.h"

#include "engine/core/Time.h"
#include "packages/ads/internal/AdScheduler.h"

namespace packages::ads {

Overlay::Overlay(Card s, ClosedHandler handler)
    : card(std::move(s)), onClosed(std::move(handler)), secondsLeft(card.seconds) {}

Overlay* Overlay::Current() {
  auto* engine = engine::Engine::Current();
  auto* scheduler = engine ? engine->FindSystem<AdScheduler>() : nullptr;
  return scheduler ? scheduler->CurrentOverlay() : nullptr;
}

bool Overlay::Close() {
  if (Finished() || !CanClose()) return false;
  outcome = card.kind == Kind::Rewarded ? Outcome::Watched : Outcome::Closed;
  return true;
}

bool Overlay::Skip() {
  if (Finished() || !CanSkip()) return false;
  outcome = Outcome::Skipped;
  return true;
}

void Overlay::Begin() {
  savedTimeScale = engine::Time::TimeScale();
  engine::Time::TimeScale(0);
}

void Overlay::Tick(double realDelta) {
  if (Finished()) return;
  // Stops at exactly 0: with 0.3 s left, a 0.5 s frame gives 0, and autoClose can act in that same
  // tick.
  if (secondsLeft > 0) secondsLeft = secondsLeft > realDelta ? secondsLeft - realDelta : 0;
  if (card.autoClose && CanClose()) Close();
}

void Overlay::End() {
  engine::Time::TimeScale(savedTimeScale);
  // Handler and outcome are copied because the overlay may be gone when the task runs.
  if (onClosed) AdScheduler::Get().Post([handler = onClosed, o = outcome] { handler(o); });
}

}  // namespace packages::ads
