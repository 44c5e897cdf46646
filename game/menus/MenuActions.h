#pragma once
// Small actions every menu screen shares: the button sound and the guarded interstitial.
#include "game/core/DevelopmentKitEnums.h"

namespace menus {

// Plays the sound effect when the sound controller is alive; otherwise does nothing.
void PlaySound(Moravel::DevelopmentKit::SoundType type);
// The ButtonPressed effect.
void PlayButtonSound();
// An interstitial, but only once a race or run has started on this device (GameTime above 1).
// Whatever the ad layer raises is swallowed: an ad never blocks a menu button.
void ShowInterstitialAd();

}  // namespace menus
