// Feeds arbitrary bytes to the bests as their file "Bests.json". A file that is no JSON object
// is kept aside byte for byte under one "Bests.json.damaged…" name and the bests start empty;
// a file that is one is not touched by reading it. Whatever was read, every best is a positive
// finite number (or none), a longer run and a faster lap are kept, and what they write reads
// back as the same bests after a restart.
#include <cmath>
#include <limits>

#include "fuzz/FuzzSupport.h"
#include "game/core/Bests.h"

namespace {

constexpr const char* kDamaged = "Bests.json.damaged";

bool Sound(float value) {
  return std::isfinite(value) && value >= 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  const auto& scratch = fuzz_support::DataFolderScratch();
  const std::string_view text = fuzz_support::Text(bytes, size);
  for (const std::string& kept : scratch.Starting(kDamaged)) scratch.Remove(kept);
  scratch.Write("Bests.json", text);
  Bests::Reload();

  const float distance = Bests::EndlessDistance();  // the first use reads the file
  FUZZ_EXPECT(Sound(distance));
  const auto kept = scratch.Starting(kDamaged);
  FUZZ_EXPECT(kept.size() <= 1);
  if (!kept.empty()) {
    FUZZ_EXPECT(scratch.Read(kept.front()) == text);
    FUZZ_EXPECT(distance == 0);
  } else {
    FUZZ_EXPECT(scratch.Read("Bests.json") == text);
  }
  const std::optional<float> lap = Bests::BestLap("1");
  FUZZ_EXPECT(!lap || (Sound(*lap) && *lap > 0));

  // The next longer run and the next faster lap improve the bests and survive a restart.
  const float longer = std::nextafter(distance, std::numeric_limits<float>::infinity());
  const float faster = lap ? std::nextafter(*lap, 0.0f) : 30.0f;
  if (!std::isfinite(longer) || !(faster > 0)) return 0;
  FUZZ_EXPECT(Bests::RecordEndlessDistance(longer));
  FUZZ_EXPECT(Bests::RecordLap("1", faster));
  Bests::Reload();
  FUZZ_EXPECT(Bests::EndlessDistance() == longer);
  FUZZ_EXPECT(Bests::BestLap("1") == faster);
  FUZZ_EXPECT(!Bests::RecordEndlessDistance(longer));
  return 0;
}
