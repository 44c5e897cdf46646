/*
 * Plays menu sounds and shows interstitials only when what they need is there. The sound must pass
 * two checks, the game manager's flag and then the controller instance itself, because both are
 * asked on each call.
 */
#include "game/menus/MenuActions.h"

#include "game/audio/MVL_SFXController.h"
#include "game/core/GameManager.h"
#include "game/core/SaveData.h"
#include "game/monetization/AdManager.h"

namespace menus {

void PlaySound(Moravel::DevelopmentKit::SoundType type) {
  if (!GameManager::Instance()->IsSFXControllerAvailable()) return;
  if (MVL_SFXController* sound = MVL_SFXController::Instance()) sound->PlaySingleSFX(type);
}

void PlayButtonSound() {
  PlaySound(Moravel::DevelopmentKit::SoundType::ButtonPressed);
}

void ShowInterstitialAd() {
  const SaveData* record = SaveData::Instance();
  // No progress record counts as not having played yet, and a GameTime of exactly 1 still holds
  // the ad back.
  if (!record || record->GameTime <= 1) return;
  try {
    if (auto* ads = Moravel::Monetization::AdManager::Instance()) ads->ShowInterstitialAd();
  } catch (...) {
  }
}

}  // namespace menus
