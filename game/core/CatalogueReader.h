#pragma once
// The one way the catalogues under "<assets>/catalogue/" (cars, levels, tracks) are read, with
// one error policy and nothing thrown:
// - the file goes through the bounded reader (a regular file, at most kAssetFileLimit, nested no
//   deeper than kJsonDepthLimit); a file that cannot be read, or whose text holds no list under
//   the catalogue's key, gives one warning and the catalogue's built-in entries;
// - an entry that is not an object, or lacks what names it, gives one warning and is skipped or
//   defaulted, as its catalogue says;
// - a value of the wrong type or outside its range gives one warning naming the file and the key
//   ("catalogue/cars.json: cars[2].race.topSpeedKmh is not a number from 20 to 500; using 160")
//   and keeps the default; a missing key keeps the default quietly.
// Entries name the store's products by id only: products, their prices and titles are the
// store's own catalogue (packages/iap ProductCatalogue).
#include <cstddef>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace catalogue {

// One object of a catalogue (an entry, or a block inside one). Valid while its list lives.
class CatalogueEntry {
 public:
  CatalogueEntry(const std::string& file, std::string where, const nlohmann::json* object)
      : file(&file), where(std::move(where)), object(object) {}

  // False for a block that is absent or was refused: its reads then keep every default.
  bool Present() const { return object != nullptr; }
  // Whether key holds a string that is not empty (what names an entry).
  bool HasText(const char* key) const;
  // "cars[2]", "cars[2].race": how warnings name it.
  const std::string& Where() const { return where; }

  // The object under key; one that is there but is no object is warned about and reads nothing.
  CatalogueEntry Block(const char* key) const;
  // The items of the list under key, named "<where>.<key>[i]"; an item that is no object is not
  // Present. None when the key is absent; none, with one warning, when it holds no list.
  std::vector<CatalogueEntry> Items(const char* key) const;

  // Each reads key into out when it holds a usable value; otherwise out keeps its value, with one
  // warning when the key is there.
  void Text(const char* key, std::string& out) const;  // a string, empty allowed
  void Number(const char* key, float& out, float low, float high) const;
  void Number(const char* key, int& out, int low, int high) const;  // a whole number
  // A list of numbers, each from low to high.
  void Numbers(const char* key, std::vector<float>& out, float low, float high) const;
  // Three numbers from 0 to 1 (more are ignored); the colour is opaque.
  void Colour(const char* key, engine::Color& out) const;
  // Three or four numbers from 0 to 1; without the fourth the colour is opaque.
  void ColourWithAlpha(const char* key, engine::Color& out) const;
  // Three numbers, each from low to high.
  void Vector(const char* key, engine::Vec3& out, float low, float high) const;
  void Flag(const char* key, bool& out) const;  // true or false
  // A string that fromName knows (an enumerator's name); nameOf shows the default kept.
  template <class T>
  void Name(const char* key, T& out, std::optional<T> (*fromName)(std::string_view),
            std::string_view (*nameOf)(T)) const {
    const nlohmann::json* value = Find(key);
    if (!value) return;
    const std::optional<T> named =
        value->is_string() ? fromName(value->get_ref<const std::string&>()) : std::nullopt;
    if (named)
      out = *named;
    else
      Warn(key, "is not one of the known names", "\"" + std::string(nameOf(out)) + "\"");
  }

  // "<file>: <where> <what>", one warning.
  void Warn(const std::string& what) const;

 private:
  const nlohmann::json* Find(const char* key) const;
  void Warn(const char* key, const std::string& problem, const std::string& kept) const;

  const std::string* file;
  std::string where;
  const nlohmann::json* object;
};

// The list of one catalogue file: {"<key>": [entry, ...]}.
class CatalogueList {
 public:
  // file: the path under the assets folder ("catalogue/cars.json"), named in every warning;
  // key: the list's key ("cars"); fallback: what is used without a list ("the built-in cars").
  CatalogueList(std::string file, std::string key, std::string fallback);

  // Reads the file from the assets folder, or a text of it. False (one warning) when there is no
  // list: the caller then uses its built-in entries.
  bool Load();
  bool Parse(std::string_view text);

  const std::string& File() const { return file; }
  // An object beside the list in the file, read like an entry and named by key in warnings; not
  // Present when the file has none, or (with one warning) when it is no object.
  CatalogueEntry Block(const char* key) const;
  std::size_t Size() const { return list ? list->size() : 0; }
  // Entry i, named "<key>[i]"; not Present when it is no object (the caller words the warning:
  // skipped or defaulted).
  CatalogueEntry Entry(std::size_t i) const;
  // One warning that no entry was usable, before the caller falls back.
  void WarnNothingUsable() const;

 private:
  std::string file, key, fallback;
  nlohmann::json root;
  const nlohmann::json* list = nullptr;
};

// What one catalogue is: its file, list key and fallback (as CatalogueList takes them), how the
// entries of a list that was read are made, and the built-in entries.
template <class Entry>
struct CatalogueKind {
  const char* file;
  const char* key;
  const char* fallback;
  std::vector<Entry> (*entriesOf)(const CatalogueList&);
  std::vector<Entry> (*builtIn)();
};

// The entries of the catalogue's text, or of its file when there is no text; the built-in ones
// (after one warning) when there is no list or no usable entry in it.
template <class Entry>
std::vector<Entry> ReadCatalogue(const CatalogueKind<Entry>& kind,
                                 std::optional<std::string_view> text) {
  CatalogueList list(kind.file, kind.key, kind.fallback);
  if (!(text ? list.Parse(*text) : list.Load())) return kind.builtIn();
  std::vector<Entry> entries = kind.entriesOf(list);
  if (!entries.empty()) return entries;
  list.WarnNothingUsable();
  return kind.builtIn();
}

// The entries read(entry, index among those kept) makes of the list's objects that have a name
// under nameKey; one that is no object or has no name is skipped with one warning.
template <class Entry, class Read>
std::vector<Entry> NamedEntries(const CatalogueList& list, const char* nameKey, Read read) {
  std::vector<Entry> entries;
  for (std::size_t i = 0; i < list.Size(); ++i) {
    const CatalogueEntry entry = list.Entry(i);
    if (!entry.Present())
      entry.Warn("is not an object; skipped");
    else if (!entry.HasText(nameKey))
      entry.Warn(std::string("has no ") + nameKey + "; skipped");
    else
      entries.push_back(read(entry, entries.size()));
  }
  return entries;
}

// "160", "0.55", "189.75": a float as warnings show it, in the fewest digits that read back.
std::string NumberText(float value);

}  // namespace catalogue
