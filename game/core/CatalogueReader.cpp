/*
 * Reads values out of catalogue JSON so that bad data costs a warning and never the caller's
 * default. CatalogueList keeps the parsed tree and finds the main list in it; its entries only
 * point into that tree, so they must not be used after the list is destroyed or parsed again.
 * Callers fill a variable with its default and pass it to a reader: a missing key leaves it alone
 * silently, a usable value replaces it, and anything else is reported along with the value kept.
 */
#include "game/core/CatalogueReader.h"

#include <charconv>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/BoundedFile.h"
#include "engine/platform/BoundedJson.h"
#include "engine/platform/FileSystem.h"

namespace catalogue {

using nlohmann::json;

std::string NumberText(float value) {
  char buffer[64];  // fixed notation of the largest float takes 39 digits
  const auto [end, error] =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
  // The conversion writes no terminating zero, so the string is built from the two pointers.
  return error == std::errc{} ? std::string(buffer, end) : std::string("?");
}

// An entry without an object answers null for every key, so the readers treat an absent block like
// one with all keys missing. A key whose value is JSON null does count as found, and the readers
// then warn about its type.
const json* CatalogueEntry::Find(const char* key) const {
  if (!object) return nullptr;
  auto it = object->find(key);
  return it == object->end() ? nullptr : &*it;
}

bool CatalogueEntry::HasText(const char* key) const {
  const json* value = Find(key);
  // The type is tested first because get_ref throws on a mismatch. Nothing is reported here; a
  // wrong type simply counts as no text.
  return value && value->is_string() && !value->get_ref<const std::string&>().empty();
}

void CatalogueEntry::Warn(const std::string& what) const {
  engine::Debug::LogWarning(*file + ": " + where + " " + what);
}

void CatalogueEntry::Warn(const char* key, const std::string& problem,
                          const std::string& kept) const {
  engine::Debug::LogWarning(*file + ": " + where + "." + key + " " + problem + "; using " + kept);
}

// Gives an entry in every case, so callers can read from it without checking. A value of the wrong
// kind is reported once here and then treated as absent, which spares a warning for each key
// inside. The name grows with the nesting, as in "cars[2].race", so that later warnings show the
// place.
CatalogueEntry CatalogueEntry::Block(const char* key) const {
  const json* value = Find(key);
  const std::string name = where + "." + key;
  if (value && !value->is_object()) {
    Warn(key, "is not an object", "its defaults");
    value = nullptr;
  }
  return CatalogueEntry(*file, name, value);
}

std::vector<CatalogueEntry> CatalogueEntry::Items(const char* key) const {
  std::vector<CatalogueEntry> items;
  const json* value = Find(key);
  if (!value) return items;
  if (!value->is_array()) {
    Warn(key, "is not a list", "none");
    return items;
  }
  for (std::size_t i = 0; i < value->size(); ++i) {
    const json& item = (*value)[i];
    // An item that is no object still gets an entry, one without content, so positions match the
    // file and the caller can decide whether to report it.
    items.emplace_back(*file, where + "." + key + "[" + std::to_string(i) + "]",
                       item.is_object() ? &item : nullptr);
  }
  return items;
}

void CatalogueEntry::Text(const char* key, std::string& out) const {
  const json* value = Find(key);
  if (!value) return;
  if (value->is_string())
    out = value->get<std::string>();
  else
    Warn(key, "is not a string", "\"" + out + "\"");
}

void CatalogueEntry::Number(const char* key, float& out, float low, float high) const {
  const json* value = Find(key);
  if (!value) return;
  // NaN fails every comparison, so a value that is no number takes the same path as one out of
  // range. The test is made on the double, before narrowing, so 1e300 is refused instead of being
  // cast.
  const double number = value->is_number() ? value->get<double>() : std::nan("");
  if (number >= low && number <= high)
    out = static_cast<float>(number);
  else
    Warn(key, "is not a number from " + NumberText(low) + " to " + NumberText(high),
         NumberText(out));
}

void CatalogueEntry::Number(const char* key, int& out, int low, int high) const {
  const json* value = Find(key);
  if (!value) return;
  const double number = value->is_number() ? value->get<double>() : std::nan("");
  // Accepts 2.0 but not 2.5, whose floor is 2. The range lies within int, so the cast that follows
  // cannot overflow.
  if (number >= low && number <= high && std::floor(number) == number)
    out = static_cast<int>(number);
  else
    Warn(key, "is not a whole number from " + std::to_string(low) + " to " + std::to_string(high),
         std::to_string(out));
}

void CatalogueEntry::Numbers(const char* key, std::vector<float>& out, float low,
                             float high) const {
  const json* value = Find(key);
  if (!value) return;
  // Gathered apart from the output, so a bad item late in the list leaves the caller's numbers
  // whole: the list is taken entirely or not at all. An empty list is usable and empties the
  // output.
  std::vector<float> numbers;
  bool usable = value->is_array();
  for (std::size_t i = 0; usable && i < value->size(); ++i) {
    const json& item = (*value)[i];
    const double number = item.is_number() ? item.get<double>() : std::nan("");
    usable = number >= low && number <= high;
    numbers.push_back(static_cast<float>(number));
  }
  if (usable) {
    out = std::move(numbers);
    return;
  }
  std::string kept;
  for (float n : out) kept += (kept.empty() ? "" : ", ") + NumberText(n);
  Warn(key, "is not a list of numbers from " + NumberText(low) + " to " + NumberText(high),
       "[" + kept + "]");
}

void CatalogueEntry::Colour(const char* key, engine::Color& out) const {
  const json* value = Find(key);
  if (!value) return;
  // Values after the third are ignored, and the result is opaque whatever alpha the colour had
  // before.
  bool usable = value->is_array() && value->size() >= 3;
  float channel[3] = {0, 0, 0};
  for (int i = 0; usable && i < 3; ++i) {
    const json& c = (*value)[static_cast<std::size_t>(i)];
    // Here -1 stands for "not a number", as it lies outside 0..1 and fails the test below.
    const double number = c.is_number() ? c.get<double>() : -1;
    usable = number >= 0 && number <= 1;
    channel[i] = static_cast<float>(number);
  }
  if (usable)
    out = {channel[0], channel[1], channel[2], 1};
  else
    Warn(key, "is not three numbers from 0 to 1",
         "[" + NumberText(out.r) + ", " + NumberText(out.g) + ", " + NumberText(out.b) + "]");
}

void CatalogueEntry::ColourWithAlpha(const char* key, engine::Color& out) const {
  const json* value = Find(key);
  if (!value) return;
  bool usable = value->is_array() && (value->size() == 3 || value->size() == 4);
  // The alpha starts at 1, so a list of three gives an opaque colour and does not keep the old
  // alpha. Unlike Colour, a list of five is refused.
  float channel[4] = {0, 0, 0, 1};
  for (std::size_t i = 0; usable && i < value->size(); ++i) {
    const json& c = (*value)[i];
    const double number = c.is_number() ? c.get<double>() : -1;
    usable = number >= 0 && number <= 1;
    channel[i] = static_cast<float>(number);
  }
  if (usable)
    out = {channel[0], channel[1], channel[2], channel[3]};
  else
    Warn(key, "is not three or four numbers from 0 to 1",
         "[" + NumberText(out.r) + ", " + NumberText(out.g) + ", " + NumberText(out.b) + ", " +
             NumberText(out.a) + "]");
}

void CatalogueEntry::Vector(const char* key, engine::Vec3& out, float low, float high) const {
  const json* value = Find(key);
  if (!value) return;
  // Needs exactly three numbers and changes the vector only when all of them pass, so it never
  // mixes old and new components.
  bool usable = value->is_array() && value->size() == 3;
  engine::Vec3 read(0);
  for (int i = 0; usable && i < 3; ++i) {
    const json& c = (*value)[static_cast<std::size_t>(i)];
    const double number = c.is_number() ? c.get<double>() : std::nan("");
    usable = number >= low && number <= high;
    read[i] = static_cast<float>(number);
  }
  if (usable)
    out = read;
  else
    Warn(key, "is not three numbers from " + NumberText(low) + " to " + NumberText(high),
         "[" + NumberText(out.x) + ", " + NumberText(out.y) + ", " + NumberText(out.z) + "]");
}

void CatalogueEntry::Flag(const char* key, bool& out) const {
  const json* value = Find(key);
  if (!value) return;
  // Only JSON's own true and false count; 0, 1 or the text "true" give the warning.
  if (value->is_boolean())
    out = value->get<bool>();
  else
    Warn(key, "is not true or false", out ? "true" : "false");
}

CatalogueList::CatalogueList(std::string file, std::string key, std::string fallback)
    : file(std::move(file)), key(std::move(key)), fallback(std::move(fallback)) {}

bool CatalogueList::Load() {
  const std::string path = engine::JoinPath(engine::Application::AssetsPath(), file);
  const engine::BoundedRead read = engine::ReadBoundedFile(path, engine::kAssetFileLimit);
  if (!read.text) {
    engine::Debug::LogWarning(path + " is " + read.reason + "; using " + fallback);
    // Cleared so that Entry does not go on giving items from an earlier load.
    list = nullptr;
    return false;
  }
  return Parse(*read.text);
}

bool CatalogueList::Parse(std::string_view text) {
  std::string reason;  // set when the text is refused before or by the parser
  // Replacing the root frees the previous tree, which leaves the old list pointer and earlier
  // entries dangling; the pointer is therefore cleared before any return.
  root = engine::ParseBoundedJson(text, engine::kAssetFileLimit, &reason);
  list = nullptr;
  if (root.is_discarded()) {
    engine::Debug::LogWarning(file + " is " + reason + "; using " + fallback);
    return false;
  }
  // A root that is no object gives the same end as a missing key, so one test covers both.
  auto found = root.is_object() ? root.find(key) : root.end();
  if (found == root.end() || !found->is_array()) {
    engine::Debug::LogWarning(file + " has no \"" + key + "\" list; using " + fallback);
    return false;
  }
  list = &*found;
  return true;
}

// Reads a block that stands beside the main list at the top of the file. It looks in the root, so
// it still works when Parse found no list but the text was a JSON object.
CatalogueEntry CatalogueList::Block(const char* name) const {
  auto found = root.is_object() ? root.find(name) : root.end();
  const json* value = found == root.end() ? nullptr : &*found;
  if (value && !value->is_object()) {
    engine::Debug::LogWarning(file + ": " + name + " is not an object; using its defaults");
    value = nullptr;
  }
  return CatalogueEntry(file, name, value);
}

CatalogueEntry CatalogueList::Entry(std::size_t i) const {
  // An index past the end, a list that did not load and an item that is no object all give an
  // entry that is not present, so callers need only that one check.
  const json* entry = list && i < list->size() ? &(*list)[i] : nullptr;
  return CatalogueEntry(file, key + "[" + std::to_string(i) + "]",
                        entry && entry->is_object() ? entry : nullptr);
}

// Meant for a list that was found but yielded nothing; Load and Parse already report their own
// failures.
void CatalogueList::WarnNothingUsable() const {
  engine::Debug::LogWarning(file + ": no usable entry in \"" + key + "\"; using " + fallback);
}

}  // namespace catalogue
