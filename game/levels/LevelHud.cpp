/*
 * Polls the nitro hub and the race on each Update and copies what they hold into the widgets.
 */
#include "game/levels/LevelHud.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/levels/LevelRace.h"
#include "game/levels/commonScript.h"

void LevelHud::Update() {
  // Handled before the race check, so the bar works without a race. The amount counts to 100: 50
  // fills half.
  if (engine::Image* fill = nitroFill.Get())
    if (commonScript* hub = commonScript::instance()) fill->FillAmount(hub->totalBoostAmount / 100);
  const LevelRace* r = race.Get();
  if (!r) return;
  // The shown numbers start at -1, so even a position of 0 is written the first time.
  if (engine::Text* text = positionText.Get(); text && r->PlayerPosition() != shownPosition) {
    shownPosition = r->PlayerPosition();
    text->SetText(r->PositionText());
  }
  if (engine::Text* text = lapText.Get(); text && r->PlayerLap() != shownLap) {
    shownLap = r->PlayerLap();
    text->SetText(r->LapText());
  }
}
