#pragma once
// Registers every scene builder of the game under its scene name.
namespace scenes {

void RegisterAll();

void RegisterSplashScreen();

}  // namespace scenes
