/*
 * LateUpdate waits for the controller to report the end, then Summarise runs once: it takes the
 * run's figures, records the distance, reads back the best and fills whichever texts are set. The
 * report section reads the same fields, so before the end it shows an empty cause and zeros.
 */
#include "game/endless/RunSummary.h"

#include <charconv>
#include <cmath>
#include <string>

#include "engine/platform/Report.h"
#include "engine/ui/Text.h"
#include "game/core/Bests.h"
#include "game/endless/GameplayController.h"

namespace {

constexpr const char* kSection = "runEnd";

// "1962.3 m", as the heads-up display shows the distance.
std::string Metres(float value) {
  char text[64];
  // 1962.34 becomes 19623.4, then 19623, then 1962.3.
  const double tenths = std::nearbyint(static_cast<double>(value) * 10.0) / 10.0;
  const auto end = std::to_chars(text, text + sizeof text, tenths, std::chars_format::fixed, 1).ptr;
  return std::string(text, end) + " m";
}

const char* CauseName(RunSummary::EndCause cause) {
  switch (cause) {
    case RunSummary::EndCause::Time:
      return "time";
    case RunSummary::EndCause::Hits:
      return "hits";
    case RunSummary::EndCause::None:
      break;
  }
  return "";
}

}  // namespace

std::string_view RunSummary::CauseText(EndCause cause) {
  switch (cause) {
    case EndCause::Time:
      return "OUT OF TIME";
    case EndCause::Hits:
      return "TOO MANY CRASHES";
    case EndCause::None:
      break;
  }
  return "";
}

void RunSummary::Awake() {
  reporting = true;
  // The Ref is tested at each call, so a report asked for after this object is gone gets an empty
  // value.
  engine::Report::AddSection(kSection, [self = engine::Ref<RunSummary>(this)]() {
    return self ? self->ReportSection() : nlohmann::ordered_json();
  });
}

void RunSummary::OnDestroy() {
  if (reporting) engine::Report::RemoveSection(kSection);
}

void RunSummary::LateUpdate() {
  const GameplayController* controller = run.Get();
  // The cause doubles as the done mark; without it the distance would be recorded again every
  // frame.
  if (cause != EndCause::None || !controller || !controller->RunEnded()) return;
  Summarise(*controller);
}

// An allowedHits of 0 still counts as an end by the clock; -1 means hits.
void RunSummary::Summarise(const GameplayController& ended) {
  // The end comes from the clock or from the hit that took the budget below zero.
  cause = ended.allowedHits < 0 ? EndCause::Hits : EndCause::Time;
  distance = ended.totalDistanceCovered;
  // Recording comes first, so the best read back next already includes this run.
  newBest = Bests::RecordEndlessDistance(distance);
  bestDistance = Bests::EndlessDistance();
  if (engine::Text* t = distanceText.Get()) t->SetText(Metres(distance));
  if (engine::Text* t = bestDistanceText.Get()) t->SetText(Metres(bestDistance));
  if (engine::Text* t = endCauseText.Get()) t->SetText(std::string(CauseText(cause)));
  if (engine::GameObject* badge = newBestBadge.Get()) badge->SetActive(newBest);
}

nlohmann::ordered_json RunSummary::ReportSection() const {
  nlohmann::ordered_json j;
  j["cause"] = CauseName(cause);
  j["distance"] = distance;
  j["bestDistance"] = bestDistance;
  j["newBest"] = newBest;
  return j;
}
