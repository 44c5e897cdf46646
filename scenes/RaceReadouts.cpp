/*
 * Creates the race readouts and connects each to the race data it follows. AddRaceReadouts runs on
 * the heads-up display and returns the RaceStandings it added, which AddRaceResults needs for the
 * table and, through its manager, for the medal summary. AddCountdownLights stands apart: it draws
 * one fixed state of the lamps under the word it is given and keeps nothing to update later.
 */
#include "scenes/RaceReadouts.h"

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "game/core/LevelCatalogue.h"
#include "game/core/SaveData.h"
#include "game/levels/FinalLapCallout.h"
#include "game/levels/LevelRace.h"
#include "game/levels/RaceStandings.h"
#include "scenes/HudLayout.h"
#include "scenes/RaceMedalSummary.h"
#include "scenes/RaceMinimap.h"
#include "scenes/RaceResultsTable.h"
#include "scenes/RaceRulesReadout.h"
#include "scenes/StartLamps.h"

namespace scenes::gameplay {
namespace {

namespace ui = engine::ui;

constexpr float kLamp = 80, kLampGap = 26, kHousing = 110;

}  // namespace

RaceStandings& AddRaceReadouts(engine::GameObject& hud, LevelRace& race, const HudLayout& layout) {
  // One name serves as the object's name and as the layout key for both place and font size, so a
  // renamed label needs a matching slot. The text starts empty for its component to fill.
  auto label = [&](const char* name, engine::TextAnchor align) -> engine::Text& {
    return ui::Label(name, hud, layout.At(name), "", layout.FontSize(name), align);
  };
  auto& standings = hud.AddComponent<RaceStandings>();
  standings.manager = race.manager;
  standings.gapAheadText = &label("gapAheadText", engine::TextAnchor::MiddleLeft);
  standings.gapBehindText = &label("gapBehindText", engine::TextAnchor::MiddleLeft);

  engine::Text& finalLap = ui::Label("FinalLapText", hud, layout.At("FinalLapText"), "FINAL LAP",
                                     layout.FontSize("FinalLapText"));
  finalLap.SetColor({1, 0.85f, 0.2f, 1});
  finalLap.GetGameObject().SetActive(false);
  auto& callout = hud.AddComponent<FinalLapCallout>();
  callout.race = &race;
  callout.callout = &finalLap.GetGameObject();

  auto& rulesReadout = hud.AddComponent<RaceRulesReadout>();
  rulesReadout.manager = race.manager;
  rulesReadout.line = &label("RaceRulesText", engine::TextAnchor::MiddleCenter);
  // Hidden at first; RaceRulesReadout shows it in LateUpdate once the rules return a non-empty
  // line.
  rulesReadout.line->GetGameObject().SetActive(false);
  engine::Text& out = label("RaceOutText", engine::TextAnchor::MiddleCenter);
  out.SetColor({1, 0.35f, 0.25f, 1});
  // RaceRulesReadout switches this on while its callout time lasts.
  out.GetGameObject().SetActive(false);
  rulesReadout.outCallout = &out;

  const std::vector<catalogue::LevelEntry> levels = catalogue::LoadLevels();
  const int index = SaveData::Instance() ? SaveData::Instance()->LastSelectedLevel : -1;
  // Without save data the index is -1 and the minimap is left out, as it is for an index past the
  // last level. The sign is tested before the cast, which would turn -1 into a huge number.
  if (index >= 0 && static_cast<std::size_t>(index) < levels.size())
    BuildRaceMinimap(hud, layout.At("RaceMinimap"), levels[static_cast<std::size_t>(index)], index,
                     race.manager.Get());
  engine::GameObject::Create("StartLamps").AddComponent<StartLamps>().manager = race.manager;
  return standings;
}

void AddRaceResults(engine::GameObject& complete, RaceStandings& standings) {
  RaceResultsTable& table = BuildRaceResultsTable(complete, {{705, 0}, {480, 620}}, standings);
  // A time trial has the one row; its medal and targets fill the rows below.
  BuildRaceMedalSummary(table.GetGameObject(), {{0, -60}, {440, 300}}, standings.manager.Get());
}

void AddCountdownLights(engine::GameObject& word, int red, bool green) {
  // Three lamps with a gap between them and at both ends: 3 * 80 + 4 * 26 = 344.
  const float width = 3 * kLamp + 4 * kLampGap;
  // Above the word and clear of the lap clock over it.
  engine::GameObject& row = ui::Element("Lights", word, {{0, 155}, {width, kHousing}});
  ui::Panel("Housing", row, {{0, 0}, {width, kHousing}}, {0.04f, 0.04f, 0.05f, 0.9f})
      .Shape({kHousing / 2, 0, 0, 1});
  for (int i = 0; i < 3; ++i) {
    // Green overrides red. With red at 2, lamps 0 and 1 are lit and lamp 2 stays dark; 0 leaves
    // all dark, and 3 or more lights all.
    const engine::Color lit = green     ? engine::Color{0.15f, 0.95f, 0.3f, 1}
                              : i < red ? engine::Color{1, 0.12f, 0.08f, 1}
                                        : engine::Color{0.2f, 0.05f, 0.05f, 1};
    ui::Icon("Lamp" + std::to_string(i), row,
             {{(static_cast<float>(i) - 1) * (kLamp + kLampGap), 0}, {kLamp, kLamp}}, lit)
        .Shape({kLamp / 2, 0, 0, 1});
  }
}

}  // namespace scenes::gameplay
