#pragma once
// The UI of the running engine: the screen mapping, the canvases, pointer hit-testing and
// clicks. Pointer handling runs in the input stage (inside InputSystem::BeginFrame, after the
// pointers are committed): a pointer going down presses the top-most reachable control under
// it, going up over the same control clicks it; virtual buttons are set in the same stage.
// Clicks by name are queued and run there too, so every click's listeners run in the input
// stage of a frame, at most once per click.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Rect.h"

namespace engine {

class Button;
class Canvas;
class Component;
class GameObject;
class Graphic;
class InputField;
class Selectable;
class Text;
class VirtualButton;

struct UIHit {
  GameObject* target = nullptr;            // the top-most object caught under the point
  Selectable* control = nullptr;           // the control it belongs to, if any
  VirtualButton* virtualButton = nullptr;  // the virtual button it belongs to, if any
};

class UISystem final : public System {
 public:
  UISystem();
  ~UISystem() override;

  // The running engine's UI system (created on first use).
  static UISystem& Get();
  static UISystem* Find();

  // Window size in pixels (default 1920×1080). The reference area is scaled uniformly to fit
  // and centred, leaving bars on the longer side.
  void ScreenSize(int width, int height);
  int ScreenWidth() const { return screenWidth; }
  int ScreenHeight() const { return screenHeight; }
  // Pixels per reference unit.
  float Scale() const;
  // The player's text size, 1 to 2 (TextFit.h says how a text takes it); 1 by default.
  float TextScale() const { return textScale; }
  void TextScale(float value);
  Rect ReferenceToScreen(const Rect& reference) const;
  Vec2 ScreenToReference(Vec2 screen) const;

  // Canvases in draw order.
  const std::vector<Canvas*>& Canvases() const;
  // Every drawn graphic (active, enabled, under an enabled canvas), in draw order: the
  // canvases' draw lists one after another. The lists are rebuilt from the registered graphics
  // only when a graphic, a canvas or the hierarchy changed, so a frame walks no components.
  const std::vector<Graphic*>& DrawnGraphics() const;
  void ForEachGraphic(const std::function<void(Graphic&)>& visit) const;

  // What a pointer at this window position would reach.
  UIHit HitTest(Vec2 screenPos) const;

  // Queues a click on the reachable button whose object has this name, or whose path of names
  // ends with this one ("Panel/PlayBtn"); the first in draw order wins. False, with nothing
  // queued, when there is none. The click runs in the next input stage if the button is still
  // reachable then.
  bool ClickNamed(std::string_view nameOrPath);
  // The reachable button ClickNamed would pick, or null.
  Button* FindButton(std::string_view nameOrPath) const;

  // Texts of every drawn Text, in draw order, keyed by object name (by the path from the scene
  // root where names repeat), without rich-text tags: what a screen reader would read.
  std::vector<std::pair<std::string, std::string>> VisibleTexts() const;

  // The field taking keyboard entry, or null.
  InputField* FocusedField() const { return focused.Get(); }
  void Focus(InputField* field);

  // From Canvas.
  void Register(Canvas& canvas);
  void Unregister(Canvas& canvas);
  void SortCanvases();
  // From Graphic.
  void Register(Graphic& graphic);
  void Unregister(Graphic& graphic);

 private:
  void InputStage();
  void HandlePointers();
  void RunQueuedClicks();
  void RebuildDrawLists() const;

  int screenWidth = 1920;
  int screenHeight = 1080;
  float textScale = 1;
  std::vector<Canvas*> canvases;
  // The enabled graphics, by address: a sorted vector keeps its room, so switching a graphic
  // on and off (a cue, a flash, an indicator) asks nothing of the heap.
  std::vector<const Component*> graphics;
  bool IsRegistered(const Component* graphic) const;
  mutable std::vector<Graphic*> drawn;
  mutable bool drawListsStale = true;
  mutable std::uint64_t drawListsHierarchy = 0;  // Transform::HierarchyChanges() when built
  std::vector<Ref<Button>> queuedClicks;
  struct Press {
    int pointer;
    Ref<Selectable> control;
  };
  std::vector<Press> presses;
  std::vector<Ref<VirtualButton>> virtualPresses;
  Ref<InputField> focused;
};

}  // namespace engine
