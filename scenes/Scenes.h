#pragma once
// Registers every scene builder of the game under its scene name.
namespace scenes {

void RegisterAll();

void RegisterSplashScreen();
// The privacy consent screen that follows the splash.
void RegisterConsent();
// A fixed street of cars, scenery and a heads-up display for the renderer's checks.
void RegisterRenderTest();
// Every pickup and a time gate side by side, for checking them under colour-blind palettes.
void RegisterPickupShowcase();
// The endless highway run.
void RegisterEndless();
// The menu scene: main menu, car selection, race setup and level selection panels.
void RegisterMainMenu();
// One numbered level race.
void RegisterGamePlay();

}  // namespace scenes
