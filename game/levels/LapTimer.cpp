/*
 * Measures laps as differences of the race manager's clock. Start picks the track, loads its best
 * lap and subscribes to the manager's lap event; each event for the player closes one lap at the
 * current race time and opens the next from the same moment. Update then turns that state into
 * text, with shownTenths and bestChanged deciding whether a label is touched.
 */
#include "game/levels/LapTimer.h"

#include <charconv>
#include <cmath>

#include "engine/platform/Report.h"
#include "engine/ui/Text.h"
#include "game/core/Bests.h"
#include "game/levels/LevelRace.h"
#include "game/levels/MVL_GamePlay.h"
#include "packages/racing/RaceManager.h"

namespace {

constexpr const char* kSection = "laps";

// Rounds down, so a tenth shows only once it has fully passed: 65.39 s gives 653. The value is
// whole after floor, and lround only converts it.
long Tenths(float seconds) {
  return std::lround(std::floor(static_cast<double>(seconds) * 10.0));
}

}  // namespace

std::string LapTimer::LapClock(float seconds) {
  // For 653 tenths: 653 / 600 is 1 minute, 65 % 60 is 5 seconds, padded to 05, and 653 % 10 is 3,
  // giving 1:05.3. Negative times show as 0:00.0.
  const long tenths = std::max(0L, Tenths(seconds));
  char text[32];
  // The minutes may use 16 characters, which leaves ample room for the five that follow; no
  // terminator is written because the string is built from the two pointers.
  char* at = std::to_chars(text, text + 16, tenths / 600).ptr;
  *at++ = ':';
  const long secondsInMinute = tenths / 10 % 60;
  *at++ = static_cast<char>('0' + secondsInMinute / 10);
  *at++ = static_cast<char>('0' + secondsInMinute % 10);
  *at++ = '.';
  *at++ = static_cast<char>('0' + tenths % 10);
  return std::string(text, at);
}

void LapTimer::Awake() {
  reporting = true;
  engine::Report::AddSection(kSection, [self = engine::Ref<LapTimer>(this)]() {
    return self ? self->ReportSection() : nlohmann::ordered_json();
  });
}

void LapTimer::OnDestroy() {
  if (reporting) engine::Report::RemoveSection(kSection);
}

void LapTimer::Start() {
  // Read once, so the controller's Start must already have put the saved level into
  // LevelNumberToSpawn. That index is 0-based: level 0 is track "1".
  if (track.empty())
    if (const MVL_GamePlay* controller = level.Get())
      track = std::to_string(controller->LevelNumberToSpawn + 1);
  if (!track.empty()) best = Bests::BestLap(track);
  if (LevelRace* levelRace = race.Get())
    if (packages::racing::RaceManager* manager = levelRace->manager.Get())
      manager->LapCompleted.Subscribe(*this, [this](int racer) { LapCompleted(racer); });
  // Fills both labels at once: bestChanged starts true, and shownTenths starts at -1, which no lap
  // time of 0 or more matches.
  Update();
}

float LapTimer::RaceTime() const {
  const LevelRace* levelRace = race.Get();
  const packages::racing::RaceManager* manager = levelRace ? levelRace->manager.Get() : nullptr;
  return manager ? manager->RaceTime() : 0.0f;
}

float LapTimer::CurrentLap() const {
  if (finished && lastLap) return *lastLap;
  return std::max(0.0f, RaceTime() - lapStart);
}

void LapTimer::LapCompleted(int racerIndex) {
  const LevelRace* levelRace = race.Get();
  const packages::racing::RaceManager* manager = levelRace ? levelRace->manager.Get() : nullptr;
  // The event comes for every racer; the index is checked before it is used, and opponents' laps
  // are dropped.
  if (!manager || racerIndex < 0 ||
      static_cast<std::size_t>(racerIndex) >= manager->Racers().size() ||
      !manager->Racers()[static_cast<std::size_t>(racerIndex)].isPlayer)
    return;
  const packages::racing::Racer& player = manager->Racers()[static_cast<std::size_t>(racerIndex)];
  const float now = manager->RaceTime();
  // Crossings at 62.5 s and 121 s give laps of 62.5 and 58.5, as lapStart moves to each crossing
  // in turn.
  lastLap = now - lapStart;
  lapStart = now;
  finished = player.lapsCompleted >= manager->Settings().laps;
  if (!track.empty() && Bests::RecordLap(track, *lastLap)) {
    best = *lastLap;
    bestChanged = true;
  }
}

void LapTimer::Update() {
  const long tenths = Tenths(CurrentLap());
  if (engine::Text* text = lapTimeText.Get(); text && tenths != shownTenths) {
    shownTenths = tenths;
    text->SetText(LapClock(CurrentLap()));
  }
  if (engine::Text* text = bestLapText.Get(); text && bestChanged) {
    bestChanged = false;
    text->SetText(best ? LapClock(*best) : "-");
  }
}

nlohmann::ordered_json LapTimer::ReportSection() const {
  nlohmann::ordered_json j;
  j["track"] = track;
  j["currentLap"] = CurrentLap();
  // An empty json value is written as null, which tells a lap not yet driven from a lap of 0.
  j["lastLap"] = lastLap ? nlohmann::ordered_json(*lastLap) : nlohmann::ordered_json();
  j["bestLap"] = best ? nlohmann::ordered_json(*best) : nlohmann::ordered_json();
  return j;
}
