/*
 * Builds a Theme by starting from the built-in defaults and overwriting just the fields that a
 * JSON asset sets correctly. LoadTheme reads the file under a size limit and hands its text to
 * ParseTheme, which parses it and passes the root object to a Reader. The Reader walks the keys
 * present in the JSON and finds the field for each through tables of member pointers or by name.
 * Each value is checked in full before it is assigned, so a refused one leaves its field as it
 * was.
 */
#include "engine/ui/ThemeFile.h"

#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/BoundedFile.h"
#include "engine/platform/BoundedJson.h"
#include "engine/platform/FileSystem.h"

namespace engine::ui {
namespace {

using nlohmann::json;

// One list per section drives the reading, so a field added to the theme is read once it is
// named here.
struct ColourKey {
  const char* key;
  // A pointer to a member, not to a colour: it picks a field in whichever Palette it is applied
  // to.
  Color Palette::*field;
};
// The order is free, since Find searches by name. A Palette field without a row here keeps its
// default, and its key in the file is reported as unknown.
constexpr ColourKey kColours[] = {
    {"text", &Palette::text},
    {"button", &Palette::button},
    {"panel", &Palette::panel},
    {"rim", &Palette::rim},
    {"dim", &Palette::dim},
    {"page", &Palette::page},
    {"veil", &Palette::veil},
    {"backdrop", &Palette::backdrop},
    {"loadingCover", &Palette::loadingCover},
    {"meterBack", &Palette::meterBack},
    {"sliderTrack", &Palette::sliderTrack},
    {"coinBox", &Palette::coinBox},
    {"statLow", &Palette::statLow},
    {"selected", &Palette::selected},
    {"lockBand", &Palette::lockBand},
    {"busyBand", &Palette::busyBand},
    {"hudPanel", &Palette::hudPanel},
    {"hudDim", &Palette::hudDim},
    {"hudBarBack", &Palette::hudBarBack},
    {"hudTextEdge", &Palette::hudTextEdge},
    {"hudLoading", &Palette::hudLoading},
    {"touchPad", &Palette::touchPad},
    {"coin", &Palette::coin},
    {"boost", &Palette::boost},
    {"magnet", &Palette::magnet},
    {"bolt", &Palette::bolt},
    {"progress", &Palette::progress},
    {"adCard", &Palette::adCard},
    {"adButton", &Palette::adButton},
    {"adBanner", &Palette::adBanner},
    {"sheetDim", &Palette::sheetDim},
    {"sheetCard", &Palette::sheetCard},
    {"buy", &Palette::buy},
    {"cancel", &Palette::cancel},
};

// Holds the int sizes alone; the float ones cannot share this member pointer type and are matched
// by name in ReadSizes.
struct FontSizeKey {
  const char* key;
  int Sizes::*field;
};
constexpr FontSizeKey kFontSizes[] = {
    {"caption", &Sizes::caption},         {"hudCaption", &Sizes::hudCaption},
    {"adCaption", &Sizes::adCaption},     {"sheetCaption", &Sizes::sheetCaption},
    {"screenTitle", &Sizes::screenTitle},
};
// ReadFontSize's warning spells this limit out, so change both together.
constexpr int kLargestFont = 1000;
// The upper limit for every float size, the button's corner, bevel and shadow included.
// ReadRimWidth's warning repeats the number.
constexpr float kWidestRim = 100;
constexpr const char* kNotAColour = "is not a colour of 3 or 4 numbers from 0 to 1";

// The entry of a key table named key, or null.
template <class Entry, std::size_t N>
const Entry* Find(const Entry (&table)[N], const std::string& key) {
  for (const Entry& entry : table)
    if (key == entry.key) return &entry;
  return nullptr;
}

// Keeps references to the two strings it is given, so it must not outlive them; ParseTheme uses it
// as a temporary within one statement.
class Reader {
 public:
  Reader(const std::string& origin, const std::string& assetsFolder)
      : origin(origin), assetsFolder(assetsFolder) {}

  void ReadTheme(const json& root, Theme& theme) {
    for (const auto& [key, value] : root.items()) {
      if (key == "palette")
        ReadPalette(value, theme.palette);
      else if (key == "sizes")
        ReadSizes(value, theme.sizes);
      else if (key == "font")
        ReadFont(value, theme.font);
      else
        Ignore(key);
    }
  }

 private:
  void ReadPalette(const json& section, Palette& palette) {
    // A section of the wrong type costs that section alone; the other top-level keys are still
    // read.
    if (!section.is_object()) return Fallback("palette", "is not an object");
    for (const auto& [key, value] : section.items()) {
      // The arrow binds tighter than the member access, so this reads as palette.*(colour->field).
      if (const ColourKey* colour = Find(kColours, key))
        ReadColour("palette." + key, value, palette.*colour->field);
      else
        Ignore("palette." + key);
    }
  }

  void ReadSizes(const json& section, Sizes& sizes) {
    if (!section.is_object()) return Fallback("sizes", "is not an object");
    for (const auto& [key, value] : section.items()) {
      if (const FontSizeKey* font = Find(kFontSizes, key))
        ReadFontSize("sizes." + key, value, sizes.*font->field);
      else if (key == "rimWidth")
        ReadRimWidth("sizes." + key, value, sizes.rimWidth);
      else if (key == "hudTextEdge")
        ReadRimWidth("sizes." + key, value, sizes.hudTextEdge);
      else if (key == "buttonCorner")
        ReadRimWidth("sizes." + key, value, sizes.buttonCorner);
      else if (key == "buttonBevel")
        ReadRimWidth("sizes." + key, value, sizes.buttonBevel);
      else if (key == "buttonShadow")
        ReadRimWidth("sizes." + key, value, sizes.buttonShadow);
      else
        Ignore("sizes." + key);
    }
  }

  void ReadColour(const std::string& key, const json& value, Color& colour) {
    if (!value.is_array() || (value.size() != 3 && value.size() != 4))
      return Fallback(key, kNotAColour);
    // Channels gather here first, so a bad third number cannot leave a colour half changed. Alpha
    // starts at 1: [1, 0.5, 0] becomes {1, 0.5, 0, 1}.
    float channel[4] = {1, 1, 1, 1};
    for (std::size_t i = 0; i < value.size(); ++i) {
      // The range is tested as a double before narrowing: 1.00000001 is refused, though as a float
      // it would round to 1.
      if (!value[i].is_number() || !(value[i].get<double>() >= 0 && value[i].get<double>() <= 1))
        return Fallback(key, kNotAColour);
      channel[i] = value[i].get<float>();
    }
    colour = {channel[0], channel[1], channel[2], channel[3]};
  }

  void ReadFontSize(const std::string& key, const json& value, int& size) {
    // 40.0 is refused, because the JSON library stores it as a floating-point number. The range is
    // tested as long long, since narrowing first would turn 4294967336 into 40.
    if (!value.is_number_integer() || value.get<long long>() < 1 ||
        value.get<long long>() > kLargestFont)
      return Fallback(key, "is not a whole font size from 1 to 1000");
    size = value.get<int>();
  }

  void ReadRimWidth(const std::string& key, const json& value, float& width) {
    if (!value.is_number() || !(value.get<double>() >= 0 && value.get<double>() <= kWidestRim))
      return Fallback(key, "is not a width from 0 to 100");
    width = value.get<float>();
  }

  void ReadFont(const json& value, std::string& font) {
    // The path is checked before it is joined and looked up, so a refused name never reaches the
    // file system.
    if (!value.is_string() || !IsSafeRelativePath(value.get<std::string>()))
      return Fallback("font", "is not a file name inside the assets folder");
    const std::string name = value.get<std::string>();
    // Existence is all that is tested here; the file is not opened as a font.
    if (!FileExists(JoinPath(assetsFolder, name)))
      return Fallback("font", "names " + name + ", which is not in " + assetsFolder);
    font = name;
  }

  // This just logs. The default survives because callers return before their assignment.
  void Fallback(const std::string& key, const std::string& why) {
    Debug::LogWarning("UI theme: " + origin + ": '" + key + "' " + why + "; using the default");
  }
  void Ignore(const std::string& key) {
    Debug::LogWarning("UI theme: " + origin + ": '" + key + "' is not a key of the theme; ignored");
  }

  const std::string& origin;
  const std::string& assetsFolder;
};

}  // namespace

Theme LoadTheme(const std::string& assetsFolder) {
  const std::string path = JoinPath(assetsFolder, kThemeAsset);
  const BoundedRead file = ReadBoundedFile(path, kAssetFileLimit);
  // Tested before the text, so that a missing file gets a plain log line and not a warning.
  if (file.Missing()) {
    Debug::Log("UI theme: no " + path + "; using the built-in theme");
    return {};
  }
  if (!file.text) {
    Debug::LogWarning("UI theme: " + path + " is " + file.reason + "; using the default theme");
    return {};
  }
  return ParseTheme(*file.text, path, assetsFolder);
}

Theme ParseTheme(std::string_view text, const std::string& origin,
                 const std::string& assetsFolder) {
  Theme theme;
  std::string reason;
  // The size limit applies again here because ParseTheme can also be called with text that did not
  // come through LoadTheme.
  const json root = ParseBoundedJson(text, kAssetFileLimit, &reason);
  // A discarded value is how a failed parse shows itself. It is not an object either, so testing
  // that first would lose the parser's reason.
  if (root.is_discarded()) {
    Debug::LogWarning("UI theme: " + origin + " is " + reason + "; using the default theme");
    return theme;
  }
  if (!root.is_object()) {
    Debug::LogWarning("UI theme: " + origin + " is not a JSON object; using the default theme");
    return theme;
  }
  Reader(origin, assetsFolder).ReadTheme(root, theme);
  return theme;
}

}  // namespace engine::ui
