#pragma once
// Where every glyph of a UI text goes, worked out without a GPU: the rich-text runs and their
// pixel sizes, greedy word wrap at the rectangle's width, line heights from the largest glyphs
// of each line, the text's alignment in its rectangle, kerning within a run and the caret's
// box. A renderer only looks the glyphs up in its atlas and emits their quads. Positions are
// window pixels with y growing downward; line starts and baselines fall on whole pixels.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/ui/Rect.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"

namespace engine {

// What layout needs of a font, at a pixel size. Not const: a font may bake glyphs on demand.
class FontMetrics {
 public:
  virtual ~FontMetrics() = default;
  virtual float Advance(std::uint32_t codePoint, int px) = 0;
  virtual float Kerning(std::uint32_t left, std::uint32_t right, int px) = 0;
  virtual float LineHeight(int px) = 0;
  virtual float Ascent(int px) = 0;
};

struct TextLayoutInput {
  std::string_view text;
  bool rich = true;   // parse the markup of RichText.h; else the text shows as typed
  int fontSize = 32;  // reference units
  float scale = 1;    // pixels per reference unit
  Rect area;          // pixels, y down: x, y is the top-left corner
  TextAnchor alignment = TextAnchor::MiddleCenter;
  bool wrap = true;
  int caret = -1;  // the caret's code point index in the text, or -1 for none
};

// A styled stretch of the text as it is drawn.
struct LaidRun {
  TextStyle style;
  int px = 0;
  float boldOffset = 0;  // pixels between the two strokes of a bold run; 0 when not bold
};

struct LaidGlyph {
  std::uint32_t codePoint = 0;
  float x = 0, baseline = 0;  // the pen on the baseline
  std::uint16_t run = 0;      // index into Runs()
};

struct LaidCaret {
  Rect box;                     // pixels, y down
  std::size_t beforeGlyph = 0;  // the index in Glyphs() it stands before (so it is drawn under
                                // that glyph and over the ones before)
};

struct LaidLine {
  std::size_t firstGlyph = 0, endGlyph = 0;  // range of Glyphs(), end exclusive
  float x = 0, top = 0, width = 0, height = 0, baseline = 0;
};

class TextLayout {
 public:
  // Lays the text out; false, with nothing laid, when there is nothing to draw (no text and
  // no caret, or a size under two pixels). Buffers keep their storage between calls, so a
  // frame that lays out its texts again does not allocate once they have grown.
  bool Lay(const TextLayoutInput& input, FontMetrics& metrics);

  const std::vector<LaidRun>& Runs() const { return runs; }
  // Every code point in text order, line by line, except line breaks and the spaces that
  // lines were broken at.
  const std::vector<LaidGlyph>& Glyphs() const { return glyphs; }
  const std::vector<LaidLine>& Lines() const { return lines; }
  // The caret, drawn in the first run's colour; none without a caret.
  const std::optional<LaidCaret>& Caret() const { return caret; }
  // Pixel size of the text's own font size.
  int BasePx() const { return basePx; }

 private:
  struct Span {
    std::size_t begin, end;  // code point range, end exclusive
    float width;
  };
  void Decode(const TextLayoutInput& input, std::string_view shown);
  void Wrap(const TextLayoutInput& input, FontMetrics& metrics);
  void Place(const TextLayoutInput& input, FontMetrics& metrics);
  float AdvanceOf(std::size_t i, FontMetrics& metrics) const;

  RichTextParser parser;
  std::vector<std::uint32_t> codePoints;
  std::vector<std::uint16_t> runOf;  // per code point, its index in runs
  std::vector<LaidRun> runs;
  std::vector<Span> spans;
  std::vector<LaidGlyph> glyphs;
  std::vector<LaidLine> lines;
  std::optional<LaidCaret> caret;
  int basePx = 0;
};

}  // namespace engine
