/*
 * Shows a time trial's medal and target times, reading the race anew in each LateUpdate instead of
 * being told of changes. BuildRaceMedalSummary creates the texts empty and hidden; the update then
 * shows the block once the race's rules turn out to be a time trial's.
 */
#include "scenes/RaceMedalSummary.h"

#include <string>

#include "engine/ui/Text.h"
#include "engine/ui/Theme.h"
#include "packages/racing/RaceManager.h"
#include "packages/racing/TimeTrialRules.h"

namespace scenes {
namespace {

using packages::racing::Medal;

// Has to keep the order of targetTexts, since both are indexed by the same k.
constexpr Medal kMedals[] = {Medal::Gold, Medal::Silver, Medal::Bronze};

engine::Color ColourOf(Medal medal) {
  switch (medal) {
    case Medal::Gold:
      return {1, 0.8f, 0.2f, 1};
    case Medal::Silver:
      return {0.82f, 0.85f, 0.9f, 1};
    case Medal::Bronze:
      return {0.85f, 0.5f, 0.25f, 1};
    case Medal::None:
      break;
  }
  return {0.6f, 0.6f, 0.65f, 1};
}

}  // namespace

void RaceMedalSummary::LateUpdate() {
  const packages::racing::RaceManager* m = manager.Get();
  // A missing manager, missing rules and rules of another type all end as null here, which hides
  // the block and stops the update.
  const auto* trial =
      dynamic_cast<const packages::racing::TimeTrialRules*>(m ? m->Rules() : nullptr);
  engine::GameObject* shown = block.Get();
  if (shown) shown->SetActive(trial != nullptr);
  if (!trial) return;
  // Until the trial has ended this is None, which is not in kMedals, so no target is lit during
  // the run.
  const Medal won = trial->Ended() ? m->PlayerResult().medal : Medal::None;
  if (engine::Text* text = medalText.Get()) {
    text->SetText(std::string(packages::racing::MedalName(won)));
    text->SetColor(ColourOf(won));
  }
  const engine::Color unlit = engine::ui::CurrentTheme().palette.text;
  for (std::size_t k = 0; k < targetTexts.size(); ++k) {
    engine::Text* text = targetTexts[k].Get();
    if (!text) continue;
    text->SetText(std::string(packages::racing::MedalName(kMedals[k])) + "  " +
                  packages::racing::ClockText(trial->Target(kMedals[k])));
    text->SetColor(kMedals[k] == won ? ColourOf(won)
                                     : engine::Color{unlit.r, unlit.g, unlit.b, 0.6f});
  }
}

RaceMedalSummary& BuildRaceMedalSummary(engine::GameObject& panel, const engine::ui::Placement& at,
                                        packages::racing::RaceManager* manager) {
  engine::GameObject& block = engine::ui::Element("RaceMedal", panel, at);
  // The component goes on the panel, not on the block it switches, so that hiding the block does
  // not also stop the updates that show it again.
  auto& summary = panel.AddComponent<RaceMedalSummary>();
  summary.manager = manager;
  summary.block = &block;
  // Offsets count from the block's centre, so top is its upper edge. For a height of 300 it is
  // 150: the medal sits at 105 and the targets at 30, -18 and -66.
  const float top = at.size.y / 2;
  summary.medalText =
      &engine::ui::Label("MedalText", block, {{0, top - 45}, {at.size.x, 80}}, "", 64);
  for (std::size_t k = 0; k < summary.targetTexts.size(); ++k)
    summary.targetTexts[k] =
        &engine::ui::Label("TargetText" + std::to_string(k), block,
                           {{0, top - 120 - 48 * static_cast<float>(k)}, {at.size.x, 44}}, "", 32);
  block.SetActive(false);
  return summary;
}

}  // namespace scenes
