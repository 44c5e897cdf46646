#pragma once
// The game's sounds, synthesised rather than shipped as files. Names:
//   effects: "engine" (loop), "skid" (loop), "coin", "bolt", "magnet", "checkpoint", "hit",
//            "explosion", "click", "purchase", "beep", "countdown", "countdown_tick",
//            "countdown_go", "level_complete", "level_failed", "splash"
//   music:   "menu_music" (loop), "gameplay_music" (loop)
// A clip is made the first time it is asked for and then shared for the rest of the process;
// its length is known at once, its samples are synthesised when first needed (a backend putting
// it on a voice). The same name always gives the same samples. Main thread only.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class AudioClip;
}

class ClipLibrary {
 public:
  // Null, with a warning, for a name that is not one of the above.
  static std::shared_ptr<engine::AudioClip> Get(std::string_view name);
  // Makes every clip and its samples (to move the cost to a loading moment).
  static void BuildAll();
  static std::vector<std::string> Names();
  // Whether the clip is made to repeat seamlessly.
  static bool IsLoop(std::string_view name);
  // Drops every built clip (clips still held elsewhere stay valid).
  static void Clear();
};
