#pragma once
// Markup in UI texts, as written for rich-text UIs: <b>…</b>, <i>…</i>, <size=N>…</size> and
// <color=#RRGGBB>…</color> (also #RRGGBBAA, #RGB and a few colour names). Tags nest. A tag that
// is not one of these, has a bad value or has no partner is ordinary text and shows as typed;
// a closing tag that crosses an open one closes it and leaves the crossed one as text.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct TextStyle {
  bool bold = false;
  bool italic = false;
  bool hasColor = false;
  Color color{1, 1, 1, 1};  // only when hasColor
  int size = 0;             // font size in reference units; 0 keeps the text's own

  bool operator==(const TextStyle&) const = default;
};

// A stretch of the visible text with one style, as a byte range of RichTextParser::Plain().
struct TextRun {
  std::size_t begin = 0, end = 0;
  TextStyle style;

  bool operator==(const TextRun&) const = default;
};

// Reusable: its buffers keep their storage between calls, so parsing every frame does not
// allocate once they have grown.
class RichTextParser {
 public:
  // Splits markup into the visible text and its runs: non-empty, in order, covering Plain()
  // exactly, neighbours differing in style. Text without markup gives one run of the default
  // style; empty text gives none.
  void Parse(std::string_view markup);
  const std::string& Plain() const { return plain; }
  const std::vector<TextRun>& Runs() const { return runs; }

 private:
  struct Tag {
    std::size_t begin, end;  // bytes of the markup, end exclusive
    int kind;                // see RichText.cpp
    bool closing;
    bool matched;
    Color color;
    int size;
  };
  std::vector<Tag> tags;
  std::vector<std::size_t> open;
  std::vector<TextStyle> styles;
  std::string plain;
  std::vector<TextRun> runs;
};

// The visible text of markup, without its tags (what a screen reader should read).
std::string StripRichText(std::string_view markup);

}  // namespace engine
