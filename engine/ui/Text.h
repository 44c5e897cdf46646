#pragma once
// A text label. Not a raycast target unless asked, so labels on buttons do not get in the way.
// With rich text on (the default) the text may carry the markup of RichText.h: the tags are
// never drawn nor read out.
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextOutline.h"

namespace engine {

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};

class Text : public Graphic {
 public:
  Text() : Graphic(GraphicKind::Text, false) {}
  explicit Text(std::string text) : Graphic(GraphicKind::Text, false), text(std::move(text)) {}

  const std::string& GetText() const { return text; }
  void SetText(std::string value) { text = std::move(value); }
  int FontSize() const { return fontSize; }
  void FontSize(int value) { fontSize = value > 0 ? value : 1; }
  TextAnchor Alignment() const { return alignment; }
  void Alignment(TextAnchor value) { alignment = value; }
  // Wrap at the rectangle's width (else overflow horizontally).
  bool Wrap() const { return wrap; }
  void Wrap(bool value) { wrap = value; }
  bool RichText() const { return richText; }
  void RichText(bool value) { richText = value; }
  // The text as read out: without its tags when rich text is on.
  std::string VisibleText() const;
  // A dark edge around the glyphs, drawn under them, so a light text reads over a light
  // picture; none by default (a width of 0 or a transparent colour).
  const TextOutline& Outline() const { return outline; }
  void Outline(const TextOutline& value) { outline = value; }
  // A solid plate drawn behind the laid-out lines (not the whole rectangle), so a readout stays
  // legible over a bright or busy scene; fully transparent, the default, draws none.
  const Color& Plate() const { return plate; }
  void Plate(const Color& value) { plate = value; }

 private:
  std::string text;
  int fontSize = 32;
  TextAnchor alignment = TextAnchor::MiddleCenter;
  bool wrap = true;
  bool richText = true;
  TextOutline outline;
  Color plate{0, 0, 0, 0};
};

}  // namespace engine
