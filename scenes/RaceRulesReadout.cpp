/*
 * Mirrors the race rules' line into a label each frame and announces knockouts for a limited time.
 * Both parts read the same manager, but each works without the other's label.
 */
#include "scenes/RaceRulesReadout.h"

#include <algorithm>
#include <cctype>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "packages/racing/RaceManager.h"

namespace scenes {

std::string RaceRulesReadout::OutText(const std::string& racerName, bool isPlayer) {
  std::string name = isPlayer ? "YOU" : racerName;
  // Taken as unsigned char because toupper is undefined for negative values, which plain char can
  // hold.
  std::transform(name.begin(), name.end(), name.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return "OUT: " + name;
}

void RaceRulesReadout::LateUpdate() {
  const packages::racing::RaceManager* m = manager.Get();
  const packages::racing::RaceRules* rules = m ? m->Rules() : nullptr;
  if (engine::Text* text = line.Get()) {
    // In capitals like the rest of the readouts (the rules name racers as they are named).
    std::string shown = rules ? rules->HudLine() : std::string();
    std::transform(shown.begin(), shown.end(), shown.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    if (text->GetText() != shown) text->SetText(shown);
    text->GetGameObject().SetActive(!shown.empty());
  }
  engine::Text* callout = outCallout.Get();
  if (!m || !callout) return;
  const std::vector<packages::racing::Racer>& racers = m->Racers();
  seenOut.resize(racers.size(), false);
  for (std::size_t i = 0; i < racers.size(); ++i) {
    // seenOut lets each knockout fire once. If several happen in one frame, the last index gives
    // the text; a later one replaces it and restarts the three seconds.
    if (!racers[i].out || seenOut[i]) continue;
    seenOut[i] = true;
    callout->SetText(OutText(racers[i].name, racers[i].isPlayer));
    calloutLeft = kCalloutSeconds;
  }
  calloutLeft = std::max(calloutLeft - engine::Time::DeltaTime(), 0.0f);
  callout->GetGameObject().SetActive(calloutLeft > 0);
}

}  // namespace scenes
