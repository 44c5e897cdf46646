#pragma once
// The player's ways to play and to see: the touch controls of the endless run, the race's
// steering, the mirrored layout for left hands, the text size, reduced motion and the
// high-contrast HUD. Kept in "AccessSettings.json" beside the save file (which they never
// touch), read on first use and written atomically by Save. A damaged file, or a member of the
// wrong kind, gives one warning and the defaults for what could not be read; a damaged file is
// kept aside as the save file's are.
#include <string>

enum class EndlessTouch {
  Buttons,    // the two pads in the lower corners
  TapHalves,  // a tap on the left or right half of the screen
  Swipe       // a swipe left or right anywhere
};

enum class RaceSteering {
  Buttons,  // the steering pads and pedals
  Drag      // a finger dragged sideways steers; the car accelerates by itself
};

struct AccessSettings {
  EndlessTouch endlessTouch = EndlessTouch::Buttons;
  RaceSteering raceSteering = RaceSteering::Buttons;
  bool mirrored = false;
  int textSize = 100;  // percent: 100, 125 or 150
  bool reducedMotion = false;
  bool highContrast = false;

  static constexpr int kTextSizes[] = {100, 125, 150};

  // The settings of this data folder, read on first use (and again when the folder changed).
  static AccessSettings& Current();
  // Forgets what was read, so the next Current() reads the file again.
  static void Reload();
  static std::string FilePath();

  // Writes Current() to the file; an error is logged and the settings stay as they are.
  static void Save();
  // Hands the looks to the engine: the text scale and the motion and contrast flags.
  static void Apply();

  bool operator==(const AccessSettings&) const = default;
};

const char* ToString(EndlessTouch value);
const char* ToString(RaceSteering value);
