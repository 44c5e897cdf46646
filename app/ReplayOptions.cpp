/*
 * Recognises the four options for recorded runs and the daily road, and checks the form of their
 * values before storing them.
 */
#include "app/ReplayOptions.h"

#include <cctype>

namespace app {
namespace {
// The shape YYYY-MM-DD; whether it is a real day is checked when the run is set up.
bool LooksLikeDate(const std::string& text) {
  if (text.size() != 10) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const bool dash = i == 4 || i == 7;
    // The cast matters because std::isdigit is undefined for negative char values.
    if (dash ? text[i] != '-' : !std::isdigit(static_cast<unsigned char>(text[i]))) return false;
  }
  return true;
}
}  // namespace

bool ParseReplayOption(const std::vector<std::string>& args, std::size_t& i, ReplayOptions& out,
                       std::string& error) {
  const std::string& a = args[i];
  if (a != "--record" && a != "--replay" && a != "--replay-speed" && a != "--daily") return false;
  // An empty value counts as missing, and i then stays on the option itself.
  const bool hasValue = i + 1 < args.size() && !args[i + 1].empty();
  const std::string value = hasValue ? args[++i] : std::string();
  if (a == "--record" || a == "--replay") {
    if (!hasValue)
      error = a + " needs a file";
    else
      (a == "--record" ? out.recordFile : out.replayFile) = value;
  } else if (a == "--replay-speed") {
    // Only these single digits get through, so subtracting '0' gives the speed: "4" becomes 4.
    if (value == "1" || value == "2" || value == "4")
      out.replaySpeed = value[0] - '0';
    else
      error = "--replay-speed needs 1, 2 or 4";
  } else if (!LooksLikeDate(value)) {
    // A missing value arrives here as an empty text, which fails the length test.
    error = "--daily needs a date as YYYY-MM-DD";
  } else {
    out.dailyDate = value;
  }
  return true;
}

}  // namespace app
