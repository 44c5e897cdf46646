#pragma once
// A coloured rectangle, optionally showing a named sprite and filled only in part. A plain
// Image also serves as a panel.
#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

enum class FillMethod { Horizontal, Vertical, Radial360 };

// The shape of a plain fill, in reference units; all 0 is the plain rectangle. Rounded
// corners; a lip along the bottom in a darker shade under a face lit from above, which gives
// a button its depth; a soft shadow that far below it. Scale draws it at that size over its
// rectangle's, about the centre, while the whole rectangle still catches the pointer (a pressed
// button sinks without losing a finger near its edge).
struct ImageShape {
  float cornerRadius = 0;
  float bevel = 0;
  float shadow = 0;
  float scale = 1;
  bool Plain() const { return cornerRadius <= 0 && bevel <= 0 && shadow <= 0 && scale == 1; }
  bool operator==(const ImageShape&) const = default;
};

class Image : public Graphic {
 public:
  Image() : Graphic(GraphicKind::Image, true) {}

  const std::string& Sprite() const { return sprite; }
  void Sprite(std::string name) { sprite = std::move(name); }

  // Only Filled images look at the fill settings.
  bool Filled() const { return filled; }
  void Filled(bool value) { filled = value; }
  FillMethod Method() const { return fillMethod; }
  void Method(FillMethod value) { fillMethod = value; }
  // Clamped to 0..1.
  float FillAmount() const { return fillAmount; }
  void FillAmount(float value);
  // Horizontal: 0 fills from the left, 1 from the right; Vertical: 0 from the bottom, 1 from
  // the top; Radial360: 0 bottom, 1 right, 2 top, 3 left.
  int FillOrigin() const { return fillOrigin; }
  void FillOrigin(int value) { fillOrigin = value; }
  bool FillClockwise() const { return fillClockwise; }
  void FillClockwise(bool value) { fillClockwise = value; }
  // Applies to plain fills that are not filled in part; a sprite keeps its own shape.
  const ImageShape& Shape() const { return shape; }
  void Shape(const ImageShape& value) { shape = value; }

 private:
  std::string sprite;
  bool filled = false;
  FillMethod fillMethod = FillMethod::Horizontal;
  float fillAmount = 1;
  int fillOrigin = 0;
  bool fillClockwise = true;
  ImageShape shape;
};

}  // namespace engine
