#pragma once
// Placement of a UI element inside its parent's rectangle, in reference units of the
// 1920×1080 reference resolution with the origin at the bottom left and y up.
//
// The anchors (fractions of the parent's rectangle) give an anchor area; the element's size is
// the anchor area's size plus SizeDelta (so with equal anchor min and max, SizeDelta is the
// size); the pivot (fractions of the element) sits at the anchor area's point of the same
// fractions plus AnchoredPosition. An object without a RectTransform stretches over its parent;
// a Canvas, or an object with no UI parent, covers the whole reference area. Transform scale
// and rotation are not applied.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/Rect.h"

namespace engine {

class GameObject;

inline constexpr float kReferenceWidth = 1920;
inline constexpr float kReferenceHeight = 1080;

class RectTransform : public Component {
 public:
  Vec2 AnchorMin() const { return anchorMin; }
  void AnchorMin(Vec2 v) { anchorMin = v; }
  Vec2 AnchorMax() const { return anchorMax; }
  void AnchorMax(Vec2 v) { anchorMax = v; }
  Vec2 Pivot() const { return pivot; }
  void Pivot(Vec2 v) { pivot = v; }
  Vec2 AnchoredPosition() const { return anchoredPosition; }
  void AnchoredPosition(Vec2 v) { anchoredPosition = v; }
  Vec2 SizeDelta() const { return sizeDelta; }
  void SizeDelta(Vec2 v) { sizeDelta = v; }

  // Anchors both at a, pivot p, the element of this size at this offset from the anchor.
  void Place(Vec2 anchor, Vec2 position, Vec2 size, Vec2 pivotAt = {0.5f, 0.5f});
  // Anchors at the parent's corners, zero offsets: fills the parent.
  void Stretch();

  // The element's rectangle in reference units.
  Rect ReferenceRect() const;
  // The same in window pixels for the current screen size (see UISystem): origin top left,
  // y down.
  Rect ScreenRect() const;

  // The reference rectangle of any object, with or without a RectTransform.
  static Rect ReferenceRectOf(const GameObject& object);
  // The same, given the rectangle of the object's parent (for walks down a tree).
  static Rect RectWithin(const GameObject& object, const Rect& parentArea);

 private:
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchoredPosition{0, 0};
  Vec2 sizeDelta{100, 100};
};

}  // namespace engine
