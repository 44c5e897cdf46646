/*
 * Puts size and nesting checks in front of the JSON parser. A stored file passes through the
 * bounded read, the depth scan and the parser in turn, and stopping at any of them leaves a
 * discarded object with a reason.
 */
#include "engine/platform/BoundedJson.h"

#include "engine/platform/BoundedFile.h"

namespace engine {

bool JsonDepthWithin(std::string_view text, int maxDepth) {
  int depth = 0;
  bool inString = false;
  bool escaped = false;
  for (const char c : text) {
    if (inString) {
      // An escape covers one character: in "\\" the last quote closes the string, in "\"" the
      // middle one does not.
      if (escaped)
        escaped = false;
      else if (c == '\\')
        escaped = true;
      else if (c == '"')
        inString = false;
      continue;
    }
    switch (c) {
      case '"':
        inString = true;
        break;
      case '[':
      case '{':
        // With maxDepth 1, "[[1]]" stops at the second bracket, when depth reaches 2.
        if (++depth > maxDepth) return false;
        break;
      case ']':
      case '}':
        // A stray closer makes the text invalid; the parser says so.
        if (depth > 0) --depth;
        break;
      default:
        break;
    }
  }
  return true;
}

std::string JsonBoundsProblem(std::string_view text, std::size_t maxBytes, int maxDepth) {
  // Checked first, so the depth scan never walks more than maxBytes.
  if (text.size() > maxBytes) return "larger than " + SizeText(maxBytes);
  if (!JsonDepthWithin(text, maxDepth))
    return "nested deeper than " + std::to_string(maxDepth) + " levels";
  return {};
}

StoredJsonObject ReadStoredJsonObject(const std::string& path) {
  StoredJsonObject read;
  const BoundedRead file = ReadBoundedFile(path, kStoredFileLimit);
  read.missing = file.Missing();
  read.reason = file.reason;
  if (!file.text) return read;
  read.object =
      ParseBoundedJson<nlohmann::ordered_json>(*file.text, kStoredFileLimit, &read.reason);
  if (!read.object.is_discarded() && !read.object.is_object()) {
    read.reason = "not a JSON object";
    read.object = nlohmann::ordered_json(nlohmann::ordered_json::value_t::discarded);
  }
  return read;
}

}  // namespace engine
