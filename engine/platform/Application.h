#pragma once
// Application and device services. Addresses are opened with SDL_OpenURL, never through a
// shell; in headless runs they are only logged and remembered.
#include <string>
#include <vector>

namespace engine {

enum class ScreenOrientation { LandscapeLeft, LandscapeRight, Portrait, AutoRotation };

class Application {
 public:
  // The persistent data folder: set by --data-dir, else SDL's per-user preferences folder.
  static const std::string& PersistentDataPath();
  static void PersistentDataPath(std::string folder);
  // Folder holding assets/resources and the other data files.
  static const std::string& AssetsPath();
  static void AssetsPath(std::string folder);

  static const std::string& Identifier();
  static void Identifier(std::string id);
  static const std::string& Version();

  static void Quit();
  static bool QuitRequested();

  static void Headless(bool headless);
  static bool IsHeadless();

  // Opens an address in the browser or store. Only http, https, market and mailto addresses
  // are opened; anything else is refused with a warning.
  static bool OpenURL(const std::string& url);
  static const std::vector<std::string>& OpenedURLs();

  // Device.
  static void Vibrate();
  static int VibrationCount();
  static void SleepTimeout(int value);  // -1: never sleep
  static int SleepTimeout();
  static void Orientation(ScreenOrientation orientation);
  static ScreenOrientation Orientation();
};

}  // namespace engine
