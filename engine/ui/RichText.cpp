/*
 * Turns markup into plain text and style runs in three passes over the parser's reusable buffers.
 * The first collects the tags that parse, the second pairs closing tags with open ones by means of
 * a stack, and the third copies the text between paired tags while a second stack holds the style
 * in force. A tag that fails to parse or to pair is copied along with the text around it, which is
 * why it shows as typed.
 */
#include "engine/ui/RichText.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>

namespace engine {
namespace {

enum Kind { kBold, kItalic, kColor, kSize };

// Longer than any tag this knows; a '<' with no '>' this close is plain text.
constexpr std::size_t kMaxTagLength = 40;
// Past this, a size is a typo rather than a wish.
constexpr int kMaxSize = 500;

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// Takes 3, 4, 6 or 8 hex digits without the '#'. Alpha stays 1 when the digits leave it out, and
// out is written once all of them have proved valid.
bool ParseHexColor(std::string_view hex, Color& out) {
  int digits[8];
  if (hex.size() != 3 && hex.size() != 4 && hex.size() != 6 && hex.size() != 8) return false;
  for (std::size_t i = 0; i < hex.size(); ++i)
    if ((digits[i] = HexDigit(hex[i])) < 0) return false;
  float channels[4] = {1, 1, 1, 1};
  const bool shortForm = hex.size() <= 4;
  const std::size_t count = shortForm ? hex.size() : hex.size() / 2;
  for (std::size_t i = 0; i < count; ++i) {
    // Multiplying by 17 repeats a short digit, as 17 * d is 16 * d + d: 'f' gives 255 and '8'
    // gives 136, the same as "88".
    const int v = shortForm ? digits[i] * 17 : digits[2 * i] * 16 + digits[2 * i + 1];
    channels[i] = static_cast<float>(v) / 255.0f;
  }
  out = {channels[0], channels[1], channels[2], channels[3]};
  return true;
}

bool ParseColor(std::string_view value, Color& out) {
  if (!value.empty() && value.front() == '#') return ParseHexColor(value.substr(1), out);
  struct Named {
    std::string_view name;
    Color color;
  };
  static constexpr std::array<Named, 11> kNames{{
      {"black", {0, 0, 0, 1}},
      {"white", {1, 1, 1, 1}},
      {"red", {1, 0, 0, 1}},
      {"green", {0, 0.5f, 0, 1}},
      {"lime", {0, 1, 0, 1}},
      {"blue", {0, 0, 1, 1}},
      {"yellow", {1, 0.92f, 0.016f, 1}},
      {"cyan", {0, 1, 1, 1}},
      {"magenta", {1, 0, 1, 1}},
      {"orange", {1, 0.65f, 0, 1}},
      {"grey", {0.5f, 0.5f, 0.5f, 1}},
  }};
  if (EqualsIgnoreCase(value, "gray")) value = "grey";
  for (const Named& n : kNames)
    if (EqualsIgnoreCase(value, n.name)) {
      out = n.color;
      return true;
    }
  return false;
}

// The number must fill the whole value and lie within 1 to kMaxSize, so "12px", "0" and "501" fail
// and leave out unchanged.
bool ParseSize(std::string_view value, int& out) {
  int v = 0;
  const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), v);
  if (error != std::errc() || end != value.data() + value.size() || v <= 0 || v > kMaxSize)
    return false;
  out = v;
  return true;
}

// body is what lies between '<' and '>'.
bool ParseTag(std::string_view body, int& kind, bool& closing, Color& color, int& size) {
  closing = !body.empty() && body.front() == '/';
  if (closing) body.remove_prefix(1);
  // Without an '=' the search gives npos, and substr then takes the whole body as the name.
  const std::size_t eq = body.find('=');
  const std::string_view name = body.substr(0, eq);
  std::string_view value = eq == std::string_view::npos ? std::string_view() : body.substr(eq + 1);
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
      value.back() == value.front())
    value = value.substr(1, value.size() - 2);
  const bool hasValue = eq != std::string_view::npos;
  if (EqualsIgnoreCase(name, "b"))
    kind = kBold;
  else if (EqualsIgnoreCase(name, "i"))
    kind = kItalic;
  else if (EqualsIgnoreCase(name, "color"))
    kind = kColor;
  else if (EqualsIgnoreCase(name, "size"))
    kind = kSize;
  else
    return false;
  // A closing tag takes no value, so "/color=red" is refused and stays text.
  if (closing) return !hasValue;
  switch (kind) {
    case kColor:
      return hasValue && ParseColor(value, color);
    case kSize:
      return hasValue && ParseSize(value, size);
    default:
      return !hasValue;
  }
}

}  // namespace

void RichTextParser::Parse(std::string_view markup) {
  tags.clear();
  open.clear();
  styles.clear();
  plain.clear();
  runs.clear();

  // Every well-formed tag, in order.
  for (std::size_t i = markup.find('<'); i != std::string_view::npos; i = markup.find('<', i + 1)) {
    // Stopping at either bracket keeps a stray '<' from swallowing a real tag: in "a < b <i>" the
    // first '<' runs into the second and is dropped, and the loop goes on from the second.
    const std::size_t close = markup.find_first_of("<>", i + 1);
    if (close == std::string_view::npos || markup[close] != '>' || close - i > kMaxTagLength)
      continue;
    Tag tag{i, close + 1, 0, false, false, {}, 0};
    if (!ParseTag(markup.substr(i + 1, close - i - 1), tag.kind, tag.closing, tag.color, tag.size))
      continue;
    tags.push_back(tag);
    i = close;
  }

  // Pair them up: a closing tag takes the nearest open tag of its kind; any open tags it
  // crosses stay unpaired. The pairs that remain nest properly.
  for (std::size_t t = 0; t < tags.size(); ++t) {
    if (!tags[t].closing) {
      open.push_back(t);
      continue;
    }
    // Searches from the innermost open tag outward. For <b><i></b></i> the </b> passes over <i>
    // and pairs with <b>; the resize then drops both, so the later </i> finds no partner and both
    // italic tags remain text.
    for (std::size_t k = open.size(); k-- > 0;) {
      if (tags[open[k]].kind != tags[t].kind) continue;
      tags[open[k]].matched = tags[t].matched = true;
      open.resize(k);
      break;
    }
  }

  // Copy the text between paired tags, starting a run wherever the style changes.
  styles.push_back({});
  // Appends a piece under the style on top of the stack. An equal style extends the last run
  // instead of starting one, so <b>a</b><b>c</b> gives a single bold run over "ac".
  auto emit = [&](std::string_view piece) {
    if (piece.empty()) return;
    const TextStyle& style = styles.back();
    if (runs.empty() || runs.back().style != style)
      runs.push_back({plain.size(), plain.size(), style});
    plain.append(piece);
    runs.back().end = plain.size();
  };
  std::size_t at = 0;
  for (const Tag& tag : tags) {
    // An unpaired tag leaves at where it is, so its characters go out with the next piece.
    if (!tag.matched) continue;
    emit(markup.substr(at, tag.begin - at));
    at = tag.end;
    if (tag.closing) {
      styles.pop_back();
      continue;
    }
    // Starts from a copy of the enclosing style, so a size tag inside a bold one stays bold, and
    // popping it restores what was there before.
    TextStyle style = styles.back();
    switch (tag.kind) {
      case kBold:
        style.bold = true;
        break;
      case kItalic:
        style.italic = true;
        break;
      case kColor:
        style.hasColor = true;
        style.color = tag.color;
        break;
      case kSize:
        style.size = tag.size;
        break;
    }
    styles.push_back(style);
  }
  // The tail after the last paired tag, or the whole markup when no tag was paired.
  emit(markup.substr(at));
}

std::string StripRichText(std::string_view markup) {
  if (markup.find('<') == std::string_view::npos) return std::string(markup);
  RichTextParser parser;
  parser.Parse(markup);
  return parser.Plain();
}

}  // namespace engine
