/*
 * Lays out text in three steps that must run in order, each reading what the one before left in
 * the member buffers. Decode flattens the styled runs into code points with a run index each, Wrap
 * cuts those into line spans, and Place turns the spans into positioned lines, glyphs and the
 * caret. Lay clears the buffers first, so results from an earlier call do not outlive the next
 * one.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Utf8.h"

namespace engine {

bool TextLayout::Lay(const TextLayoutInput& input, FontMetrics& metrics) {
  runs.clear();
  codePoints.clear();
  runOf.clear();
  spans.clear();
  glyphs.clear();
  lines.clear();
  caret.reset();
  basePx = static_cast<int>(std::lround(input.fontSize * input.scale));
  if (input.rich) parser.Parse(input.text);
  const std::string_view shown = input.rich ? std::string_view(parser.Plain()) : input.text;
  // Empty text is still laid out when a caret is asked for, so that an empty field can show it.
  if ((shown.empty() && input.caret < 0) || basePx < 2) return false;
  Decode(input, shown);
  Wrap(input, metrics);
  Place(input, metrics);
  return true;
}

void TextLayout::Decode(const TextLayoutInput& input, std::string_view shown) {
  auto addRun = [&](std::size_t begin, std::size_t end, const TextStyle& style) {
    LaidRun run;
    run.style = style;
    run.px = style.size > 0 ? std::max(2, static_cast<int>(std::lround(style.size * input.scale)))
                            : basePx;
    // One bold face ships, so bold runs are struck twice a little apart.
    run.boldOffset = style.bold ? std::max(1.0f, std::round(run.px / 24.0f)) : 0.0f;
    const auto index = static_cast<std::uint16_t>(runs.size());
    runs.push_back(run);
    // The loop has no step of its own; NextCodePoint moves i past the bytes it reads.
    for (std::size_t i = begin; i < end;) {
      codePoints.push_back(NextCodePoint(shown, i));
      runOf.push_back(index);
    }
  };
  if (input.rich) {
    for (const TextRun& run : parser.Runs()) {
      // Run indices are stored in 16 bits, so runs past that count are left out rather than
      // wrapping round to wrong styles.
      if (runs.size() == UINT16_MAX) break;
      addRun(run.begin, run.end, run.style);
    }
  } else {
    addRun(0, shown.size(), TextStyle{});
  }
  if (runs.empty()) addRun(0, 0, TextStyle{});  // an empty field still shows its caret
}

float TextLayout::AdvanceOf(std::size_t i, FontMetrics& metrics) const {
  const LaidRun& run = runs[runOf[i]];
  return metrics.Advance(codePoints[i], run.px) + run.boldOffset;
}

// Greedy word wrap; a word longer than the line breaks where it must.
void TextLayout::Wrap(const TextLayoutInput& input, FontMetrics& metrics) {
  // SIZE_MAX means the current line has no space to break at yet.
  std::size_t begin = 0, lastSpace = SIZE_MAX;
  float width = 0, widthAtSpace = 0;
  for (std::size_t i = 0; i < codePoints.size(); ++i) {
    const std::uint32_t cp = codePoints[i];
    if (cp == '\n') {
      spans.push_back({begin, i, width});
      begin = i + 1;
      width = 0;
      lastSpace = SIZE_MAX;
      continue;
    }
    const float advance = AdvanceOf(i, metrics);
    if (cp == ' ') {
      lastSpace = i;
      widthAtSpace = width;
    }
    // i > begin leaves at least one code point on a line however narrow the area is, and a space
    // may hang over the edge. With advances of 10 and a width of 50, "abc def" overflows at 'e':
    // the line "abc" ends with width 30, and the next starts at 'd' with its 10 counted again.
    if (input.wrap && width + advance > input.area.width && i > begin && cp != ' ') {
      if (lastSpace != SIZE_MAX && lastSpace > begin) {
        spans.push_back({begin, lastSpace, widthAtSpace});
        begin = lastSpace + 1;
        width = 0;
        for (std::size_t k = begin; k < i; ++k) width += AdvanceOf(k, metrics);
      } else {
        spans.push_back({begin, i, width});
        begin = i;
        width = 0;
      }
      lastSpace = SIZE_MAX;
    }
    width += advance;
  }
  // Closes the last line even when it is empty, so text ending in a line break gets one more line
  // and empty text gets one for its caret.
  spans.push_back({begin, codePoints.size(), width});
}

void TextLayout::Place(const TextLayoutInput& input, FontMetrics& metrics) {
  // A line is as tall as its largest glyphs; an empty one as the text's own size.
  float total = 0;
  for (const Span& span : spans) {
    int px = span.begin < span.end ? 0 : basePx;
    for (std::size_t i = span.begin; i < span.end; ++i) px = std::max(px, runs[runOf[i]].px);
    LaidLine line;
    line.height = metrics.LineHeight(px);
    line.baseline = metrics.Ascent(px);  // the ascent until the line is placed
    line.width = span.width;
    total += line.height;
    lines.push_back(line);
  }
  const Rect& r = input.area;
  // Relies on the order of TextAnchor's values: MiddleRight is 5, giving column 2 and row 1.
  const int a = static_cast<int>(input.alignment);
  const int column = a % 3, row = a / 3;  // 0 left/upper, 1 centre/middle, 2 right/lower
  float top = r.y;
  if (row == 1) top = r.y + (r.height - total) * 0.5f;
  if (row == 2) top = r.y + r.height - total;

  for (std::size_t l = 0; l < spans.size(); ++l) {
    const Span& span = spans[l];
    LaidLine& line = lines[l];
    const float ascent = line.baseline;
    float x = r.x;
    if (column == 1) x = r.x + (r.width - line.width) * 0.5f;
    if (column == 2) x = r.x + r.width - line.width;
    x = std::round(x);
    line.x = x;
    line.top = top;
    line.baseline = std::round(top + ascent);
    line.firstGlyph = glyphs.size();
    top += line.height;
    // Runs one past the last glyph so that the caret can stand at the end of the line.
    for (std::size_t i = span.begin; i <= span.end; ++i) {
      // Where a word was split, one index is both the end of a line and the start of the next; the
      // first match wins, so the caret stays on the upper line.
      if (!caret && static_cast<int>(i) == input.caret) {
        const float width = std::max(2.0f, basePx * 0.08f);
        caret = LaidCaret{{x, line.baseline - ascent, width, line.height * 0.9f}, glyphs.size()};
      }
      // Must come before the lookups below, since span.end can equal the number of code points.
      if (i == span.end) break;
      const LaidRun& run = runs[runOf[i]];
      glyphs.push_back({codePoints[i], x, line.baseline, runOf[i]});
      x += metrics.Advance(codePoints[i], run.px) + run.boldOffset;
      if (i + 1 < span.end && runOf[i + 1] == runOf[i])
        x += metrics.Kerning(codePoints[i], codePoints[i + 1], run.px);
    }
    line.endGlyph = glyphs.size();
  }
}

}  // namespace engine
