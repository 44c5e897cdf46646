/*
 * Holds where each HUD element sits, its font size and its group, starting from a built-in table
 * that a JSON file may adjust. The constructor copies the table, reads the file and passes its
 * text to Parse, which lays the file's values over a fresh copy through HudLayoutReader. Problems
 * are logged and cost as little as possible: a bad field keeps its default, and an unreadable file
 * leaves the whole built-in layout. The finished slots are then looked up by name, and KeepClear
 * passes their groups to the safe area.
 */
#include "scenes/HudLayout.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/BoundedFile.h"
#include "engine/platform/BoundedJson.h"
#include "engine/platform/FileSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/monetization/SafeArea.h"

namespace scenes {

using nlohmann::json;

namespace {

struct NamedPoint {
  const char* name;
  engine::Vec2 point;
};
// Fractions of the element, with y growing upward, so topLeft is (0, 1).
constexpr NamedPoint kPoints[] = {
    {"bottomLeft", {0, 0}}, {"bottom", {0.5f, 0}},    {"bottomRight", {1, 0}},
    {"left", {0, 0.5f}},    {"centre", {0.5f, 0.5f}}, {"right", {1, 0.5f}},
    {"topLeft", {0, 1}},    {"top", {0.5f, 1}},       {"topRight", {1, 1}},
};
// Larger than any window in reference units, so a size or offset past it is a typing slip.
constexpr double kFarthest = 10000;
constexpr int kLargestFont = 1000;

// Writes out only after both numbers pass, so a rejected pair leaves the caller's default whole:
// [0.5, 2] against 0 to 1 changes neither coordinate. The bounds themselves are accepted.
bool Pair(const json& value, double low, double high, engine::Vec2& out) {
  if (!value.is_array() || value.size() != 2) return false;
  for (const json& n : value)
    if (!n.is_number() || !(n.get<double>() >= low && n.get<double>() <= high)) return false;
  out = {value[0].get<float>(), value[1].get<float>()};
  return true;
}

}  // namespace

// Lays one parsed document over a layout that already has its built-in slots. It keeps references
// to the layout and the origin text, so both must outlive it.
class HudLayoutReader {
 public:
  HudLayoutReader(HudLayout& layout, const std::string& origin) : layout(layout), origin(origin) {}

  void Read(const json& root) {
    for (const auto& [key, value] : root.items()) {
      if (key != "elements") {
        Warn("'" + key + "' is not a key of a layout; ignored");
        continue;
      }
      if (!value.is_object()) {
        Fallback("elements", "is not an object");
        continue;
      }
      // The dotted key is built up on the way down, so a warning can name the exact spot, such as
      // elements.NAME.size.
      for (const auto& [name, entry] : value.items()) ReadElement("elements." + name, name, entry);
    }
  }

 private:
  void ReadElement(const std::string& key, const std::string& name, const json& entry) {
    HudLayout::Slot* slot = nullptr;
    // Only existing slots are matched and none is added, so a file can adjust the display's
    // elements but not invent new ones.
    for (HudLayout::Slot& s : layout.slots)
      if (s.name == name) slot = &s;
    if (!slot) return Warn("'" + key + "' names no element of this display; ignored");
    if (!entry.is_object()) return Fallback(key, "is not an object");
    // Fields are applied one by one: a bad size doesn't stop a good position in the same entry,
    // and fields left out keep their built-in values.
    for (const auto& [field, value] : entry.items()) {
      const std::string at = key + "." + field;
      if (field == "position") {
        if (!Pair(value, -kFarthest, kFarthest, slot->at.position))
          Fallback(at, "is not two numbers from -10000 to 10000");
      } else if (field == "size") {
        if (!Pair(value, 0, kFarthest, slot->at.size))
          Fallback(at, "is not two numbers from 0 to 10000");
      } else if (field == "anchor") {
        ReadPoint(at, value, slot->at.anchor);
      } else if (field == "pivot") {
        ReadPoint(at, value, slot->at.pivot);
      } else if (field == "fontSize") {
        // The type is tested first, so 24.5 and "24" are refused before any conversion, and the
        // range is checked as long long so that a huge number can't wrap when narrowed to int.
        if (!value.is_number_integer() || value.get<long long>() < 1 ||
            value.get<long long>() > kLargestFont)
          Fallback(at, "is not a whole font size from 1 to 1000");
        else
          slot->fontSize = value.get<int>();
      } else if (field == "group") {
        // Any string is accepted. An empty one takes the element out of its group, since KeepClear
        // skips slots without a name there.
        if (!value.is_string())
          Fallback(at, "is not a group name");
        else
          slot->group = value.get<std::string>();
      } else {
        Warn("'" + at + "' is not a key of an element; ignored");
      }
    }
  }

  // Takes either a name from kPoints or a pair of fractions. An unknown name falls through the
  // loop to the same warning as a bad pair, and the point keeps its value.
  void ReadPoint(const std::string& key, const json& value, engine::Vec2& point) {
    if (value.is_string()) {
      for (const NamedPoint& p : kPoints)
        if (value.get<std::string>() == p.name) {
          point = p.point;
          return;
        }
    } else if (Pair(value, 0, 1, point)) {
      return;
    }
    Fallback(key, "is not a point of the element: [x, y] from 0 to 1, or a name such as topLeft");
  }

  void Fallback(const std::string& key, const std::string& why) {
    Warn("'" + key + "' " + why + "; using the default");
  }
  void Warn(const std::string& what) {
    engine::Debug::LogWarning("HUD layout: " + origin + ": " + what);
  }

  HudLayout& layout;
  const std::string& origin;
};

HudLayout::HudLayout(std::span<const HudSlot> builtIn) {
  slots.reserve(builtIn.size());
  for (const HudSlot& s : builtIn) slots.push_back({s.name, s.at, s.fontSize, s.group});
}

// Delegating first puts the built-in slots in place, so each early return below leaves a complete
// layout. A missing file is normal and passes silently; one that exists but can't be read is
// logged.
HudLayout::HudLayout(const std::string& file, std::span<const HudSlot> builtIn)
    : HudLayout(builtIn) {
  const std::string path = engine::JoinPath(engine::Application::AssetsPath(), file);
  const engine::BoundedRead read = engine::ReadBoundedFile(path, engine::kAssetFileLimit);
  if (read.Missing()) return;
  if (!read.text) {
    engine::Debug::LogWarning("HUD layout: " + path + " is " + read.reason +
                              "; using the built-in layout");
    return;
  }
  *this = Parse(*read.text, path, builtIn);
}

// Always answers a usable layout: text that doesn't parse, or whose root isn't an object, gives
// the built-in slots unchanged. The origin only labels the warnings.
HudLayout HudLayout::Parse(std::string_view text, const std::string& origin,
                           std::span<const HudSlot> builtIn) {
  HudLayout layout(builtIn);
  std::string reason;
  const json root = engine::ParseBoundedJson(text, engine::kAssetFileLimit, &reason);
  if (root.is_discarded() || !root.is_object()) {
    engine::Debug::LogWarning("HUD layout: " + origin + " is " +
                              (root.is_discarded() ? reason : "not a JSON object") +
                              "; using the built-in layout");
    return layout;
  }
  HudLayoutReader(layout, origin).Read(root);
  return layout;
}

const HudLayout::Slot* HudLayout::Find(std::string_view name) const {
  for (const Slot& s : slots)
    if (s.name == name) return &s;
  return nullptr;
}

// An unknown name is logged as an error and gets a default placement, so the caller can still
// build its element.
engine::ui::Placement HudLayout::At(std::string_view name) const {
  if (const Slot* s = Find(name)) return s->at;
  engine::Debug::LogError("HUD layout: no slot for " + std::string(name));
  return {};
}

// A slot whose size is 0 or less counts as having none, and gets the logged error and 40 just like
// an unknown name.
int HudLayout::FontSize(std::string_view name) const {
  const Slot* s = Find(name);
  if (s && s->fontSize > 0) return s->fontSize;
  engine::Debug::LogError("HUD layout: no font size for " + std::string(name));
  return 40;
}

// The view points into the slot's own string, so it must not outlive this layout or a change to
// it. Unlike the other lookups, an unknown name is not logged and looks the same as an element
// without a group.
std::string_view HudLayout::GroupOf(std::string_view name) const {
  const Slot* s = Find(name);
  return s ? std::string_view(s->group) : std::string_view();
}

// Makes one call to the area per distinct group, at the group's first slot. Slots grouped A, B, A
// give two calls: the first and third together, then the second alone.
void HudLayout::KeepClear(SafeArea& area, engine::GameObject& root) const {
  std::vector<std::string_view> done;
  for (const Slot& s : slots) {
    if (s.group.empty() || std::find(done.begin(), done.end(), s.group) != done.end()) continue;
    done.push_back(s.group);
    // Slots with no matching object under root, or whose object has no RectTransform, are left
    // out, so a display may build only some of its elements.
    std::vector<engine::RectTransform*> members;
    for (const Slot& member : slots)
      if (member.group == s.group)
        if (engine::GameObject* o = root.FindChild(member.name))
          if (auto* rect = o->GetComponent<engine::RectTransform>()) members.push_back(rect);
    area.KeepClear(members);
  }
}

}  // namespace scenes
