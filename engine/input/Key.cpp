/*
 * Maps keys to their names and back through one constant table, indexed by the enumerator's
 * numeric value. KeyName indexes it directly, while KeyFromName scans it and casts the matching
 * index back to a Key. Because both directions share the table, a name obtained for a valid key
 * converts back to that same key as long as the names stay distinct. Neither function keeps state,
 * so they can be called in any order.
 */
#include "engine/input/Key.h"

#include <array>

namespace engine {
namespace {
// The order must match enum Key entry for entry: Space is 4, F1 is 13, A is 25, Num0 is 51 and
// Num9 is 60. The compiler rejects too many names but accepts too few or swapped ones. A key
// inserted in the middle of the enum without its name here would shift the names of the keys after
// it.
constexpr std::array<std::string_view, kKeyCount> kNames = {"LeftArrow",
                                                            "RightArrow",
                                                            "UpArrow",
                                                            "DownArrow",
                                                            "Space",
                                                            "Escape",
                                                            "Return",
                                                            "Backspace",
                                                            "Tab",
                                                            "LeftShift",
                                                            "RightShift",
                                                            "LeftControl",
                                                            "RightControl",
                                                            "F1",
                                                            "F2",
                                                            "F3",
                                                            "F4",
                                                            "F5",
                                                            "F6",
                                                            "F7",
                                                            "F8",
                                                            "F9",
                                                            "F10",
                                                            "F11",
                                                            "F12",
                                                            "A",
                                                            "B",
                                                            "C",
                                                            "D",
                                                            "E",
                                                            "F",
                                                            "G",
                                                            "H",
                                                            "I",
                                                            "J",
                                                            "K",
                                                            "L",
                                                            "M",
                                                            "N",
                                                            "O",
                                                            "P",
                                                            "Q",
                                                            "R",
                                                            "S",
                                                            "T",
                                                            "U",
                                                            "V",
                                                            "W",
                                                            "X",
                                                            "Y",
                                                            "Z",
                                                            "Num0",
                                                            "Num1",
                                                            "Num2",
                                                            "Num3",
                                                            "Num4",
                                                            "Num5",
                                                            "Num6",
                                                            "Num7",
                                                            "Num8",
                                                            "Num9"};
}  // namespace

std::string_view KeyName(Key key) {
  // A negative value cast to Key becomes a huge index here, so the single upper bound test rejects
  // it as well as Key::Count, which is 61.
  const auto i = static_cast<std::size_t>(key);
  // The view refers to a string literal, so it stays valid for the whole run and callers need no
  // copy.
  return i < kNames.size() ? kNames[i] : std::string_view{};
}

std::optional<Key> KeyFromName(std::string_view name) {
  // A linear scan where the first match wins: "F11" stops at index 23 and returns Key::F11, while
  // "f11" or "Count" runs off the end and gives nothing.
  for (std::size_t i = 0; i < kNames.size(); ++i)
    if (kNames[i] == name) return static_cast<Key>(i);
  return std::nullopt;
}

}  // namespace engine
