/*
 * Picks the line explaining a lost race from the rules and the player's result, and refreshes the
 * text with it in LateUpdate. The reason is empty while the race has no rules, is still running or
 * ended with a reward.
 */
#include "scenes/RaceLostReason.h"

#include "engine/ui/Text.h"
#include "packages/racing/RaceManager.h"
#include "packages/racing/TimeTrialRules.h"

namespace scenes {

std::string RaceLostReason::For(const packages::racing::RaceManager& race) {
  using packages::racing::RaceType;
  const packages::racing::RaceRules* rules = race.Rules();
  if (!rules || !rules->Ended()) return {};
  const packages::racing::RacerResult result = race.PlayerResult();
  if (result.rewarded) return {};
  const std::string place = std::to_string(result.place);
  // The order of the cases matters: running out of time also sets out, so this must come before
  // the general knock-out line.
  if (rules->Type() == RaceType::Checkpoints && result.out) return "TIME UP: THE CLOCK RAN OUT";
  if (result.out) return "KNOCKED OUT IN PLACE " + place;
  if (const auto* trial = dynamic_cast<const packages::racing::TimeTrialRules*>(rules))
    return "NO MEDAL: " + packages::racing::ClockText(result.time) + ", BRONZE IN " +
           packages::racing::ClockText(trial->Target(packages::racing::Medal::Bronze));
  return "PLACED " + place + " OF " + std::to_string(race.Racers().size());
}

void RaceLostReason::LateUpdate() {
  const packages::racing::RaceManager* m = manager.Get();
  engine::Text* shown = text.Get();
  if (!m || !shown) return;
  const std::string reason = For(*m);
  // Writes only on a change, so an unchanged reason does not set the text again each frame.
  if (shown->GetText() != reason) shown->SetText(reason);
}

}  // namespace scenes
