#pragma once
// JSON from outside the program, parsed only once its size and nesting depth are known to be
// small: a text of ten thousand '[' is refused by a cheap scan before the parser builds
// anything, so a hostile file costs neither time nor memory. Nothing here throws or logs.
#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace engine {

// Deeper than any file the game reads (the save file nests four levels).
inline constexpr int kJsonDepthLimit = 64;

// Whether no array or object in text nests deeper than maxDepth (the outermost is depth 1).
// Brackets inside strings, escaped quotes included, do not count. Only a scan: the text may still
// be invalid JSON.
bool JsonDepthWithin(std::string_view text, int maxDepth = kJsonDepthLimit);

// Why text may not be parsed — "larger than 1 MiB", "nested deeper than 64 levels" — or empty.
std::string JsonBoundsProblem(std::string_view text, std::size_t maxBytes,
                              int maxDepth = kJsonDepthLimit);

// The parsed text, or a discarded value when it is out of bounds or not valid JSON; *reason
// then completes "<text> is …" ("not valid JSON" for a parse error).
template <class Json = nlohmann::json>
Json ParseBoundedJson(std::string_view text, std::size_t maxBytes, std::string* reason = nullptr,
                      int maxDepth = kJsonDepthLimit) {
  std::string why = JsonBoundsProblem(text, maxBytes, maxDepth);
  if (why.empty()) {
    try {
      Json parsed = Json::parse(text.begin(), text.end(), nullptr, false);
      if (!parsed.is_discarded()) return parsed;
    } catch (const std::exception&) {
      // allocation failure: the text is refused like any other
    }
    why = "not valid JSON";
  }
  if (reason) *reason = std::move(why);
  return Json(Json::value_t::discarded);
}

// A JSON object the game stored at path (kStoredFileLimit, kJsonDepthLimit): missing when nothing
// is under the name; otherwise the object, or a discarded value with reason completing
// "<file> is …" ("not a JSON object" for valid JSON of another kind).
struct StoredJsonObject {
  bool missing = false;
  nlohmann::ordered_json object{nlohmann::ordered_json::value_t::discarded};
  std::string reason;
};
StoredJsonObject ReadStoredJsonObject(const std::string& path);

}  // namespace engine
