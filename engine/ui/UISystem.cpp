/*
 * Keeps the canvases in draw order, flattens their graphics into draw lists, and turns pointer
 * input into presses, drags and clicks. Registering or removing a graphic or canvas marks the
 * lists stale, and DrawnGraphics rebuilds them when next asked. Input arrives through InputStage,
 * subscribed in the constructor, which handles pointers, then queued clicks, then the focused
 * field's keyboard. Hit-testing walks the hierarchy in the reverse of draw order, so what is drawn
 * last is reached first. Presses, queued clicks and focus are held as Refs and looked up again
 * before use, since their objects may be gone by then.
 */
#include "engine/ui/UISystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/VirtualButton.h"

namespace engine {
namespace {

// Depth first, parent before children, in sibling order; a nested Canvas is its own tree.
template <class F>
void VisitTree(GameObject& object, bool root, F&& visit) {
  if (!object.ActiveInHierarchy()) return;
  // A nested canvas has its own entry in the canvas list, so descending into it here would list
  // its graphics twice. The root flag lets the starting canvas through.
  if (!root && object.GetComponent<Canvas>()) return;
  visit(object);
  for (const Transform* child : object.GetTransform().Children())
    VisitTree(child->GetGameObject(), false, visit);
}

// One enabled component is enough. A graphic that is not a raycast target does not settle the
// matter, as a later component may still catch. A plain raycast graphic with no control also
// catches, and so covers the controls drawn beneath it.
bool CatchesPointer(const GameObject& object) {
  for (const auto& c : object.Components()) {
    if (!c->IsActiveAndEnabled()) continue;
    if (auto* g = dynamic_cast<const Graphic*>(c.get())) {
      if (g->RaycastTarget()) return true;
    } else if (dynamic_cast<const Selectable*>(c.get()) ||
               dynamic_cast<const VirtualButton*>(c.get())) {
      return true;
    }
  }
  return false;
}

// Reverse of draw order: children (last sibling first) before their parent.
GameObject* TopMostIn(GameObject& object, bool root, const Rect& parentArea, Vec2 p) {
  if (!object.ActiveInHierarchy()) return nullptr;
  if (!root && object.GetComponent<Canvas>()) return nullptr;
  const Rect area = RectTransform::RectWithin(object, parentArea);
  const auto& children = object.GetTransform().Children();
  // Children are tried before asking whether this object's area contains the point, so a child
  // that sticks out of its parent can still be hit.
  for (auto it = children.rbegin(); it != children.rend(); ++it)
    if (GameObject* hit = TopMostIn((*it)->GetGameObject(), false, area, p)) return hit;
  if (area.Contains(p) && CatchesPointer(object)) return &object;
  return nullptr;
}

std::string PathOf(const GameObject& object) {
  std::string path = object.Name();
  for (const GameObject* o = object.Parent(); o; o = o->Parent()) path = o->Name() + "/" + path;
  return path;
}

bool NameMatches(const GameObject& object, std::string_view nameOrPath) {
  if (object.Name() == nameOrPath) return true;
  // A plain name ends here, without the cost of building a path for each object visited.
  if (nameOrPath.find('/') == std::string_view::npos) return false;
  const std::string path = PathOf(object);
  if (path == nameOrPath) return true;
  // The tail must start right after a slash. "Panel/PlayBtn" (13 characters) matches
  // "Menu/Panel/PlayBtn" (18), where index 18 - 13 - 1 = 4 is a slash, but not
  // "Menu/SidePanel/PlayBtn", where index 8 is an 'e'. The length test keeps that index from going
  // below zero.
  return path.size() > nameOrPath.size() &&
         std::string_view(path).substr(path.size() - nameOrPath.size()) == nameOrPath &&
         path[path.size() - nameOrPath.size() - 1] == '/';
}

}  // namespace

UISystem::UISystem() {
  canvases.reserve(8);
  presses.reserve(4);
  InputSystem::Get().PointerStage().Subscribe([this] { InputStage(); });
}

UISystem::~UISystem() = default;

UISystem& UISystem::Get() {
  return Engine::Get().GetSystem<UISystem>();
}

UISystem* UISystem::Find() {
  Engine* e = Engine::Current();
  return e ? e->FindSystem<UISystem>() : nullptr;
}

void UISystem::ScreenSize(int width, int height) {
  // A zero size would make Scale zero, and ScreenToReference divides by it; the last good size is
  // kept.
  if (width <= 0 || height <= 0) return;
  screenWidth = width;
  screenHeight = height;
}

void UISystem::TextScale(float value) {
  // A value out of range is not clamped: 2.5 gives 1, not 2. NaN fails both comparisons and gives
  // 1 too.
  textScale = value >= 1 && value <= 2 ? value : 1;
}

float UISystem::Scale() const {
  // The smaller ratio is the one at which both dimensions fit.
  return std::min(screenWidth / kReferenceWidth, screenHeight / kReferenceHeight);
}

Rect UISystem::ReferenceToScreen(const Rect& r) const {
  const float s = Scale();
  const float ox = (screenWidth - kReferenceWidth * s) * 0.5f;
  const float oy = (screenHeight - kReferenceHeight * s) * 0.5f;
  // Reference y grows upward and screen y downward, so the rectangle's upper edge, r.y + r.height,
  // gives the screen y. A rectangle touching the top of the reference area starts at oy.
  return {ox + r.x * s, oy + (kReferenceHeight - (r.y + r.height)) * s, r.width * s, r.height * s};
}

// The inverse of ReferenceToScreen for points. Nothing is clamped, so a point in the bars gives
// coordinates outside the reference area.
Vec2 UISystem::ScreenToReference(Vec2 p) const {
  const float s = Scale();
  const float ox = (screenWidth - kReferenceWidth * s) * 0.5f;
  const float oy = (screenHeight - kReferenceHeight * s) * 0.5f;
  return {(p.x - ox) / s, kReferenceHeight - (p.y - oy) / s};
}

const std::vector<Canvas*>& UISystem::Canvases() const {
  return canvases;
}

const std::vector<Graphic*>& UISystem::DrawnGraphics() const {
  // The flag covers graphics and canvases that come and go; the counter covers hierarchy changes,
  // which do not pass through this class.
  if (drawListsStale || drawListsHierarchy != Transform::HierarchyChanges()) RebuildDrawLists();
  return drawn;
}

// The loop walks the shared list itself, so visit must not cause it to be rebuilt.
void UISystem::ForEachGraphic(const std::function<void(Graphic&)>& visit) const {
  for (Graphic* g : DrawnGraphics()) visit(*g);
}

void UISystem::RebuildDrawLists() const {
  drawn.clear();
  for (Canvas* canvas : canvases) {
    // Cleared before the enabled test, so a disabled canvas is left with an empty list and not an
    // old one.
    canvas->graphics.clear();
    if (!canvas->IsActiveAndEnabled()) continue;
    VisitTree(canvas->GetGameObject(), true, [&](GameObject& o) {
      // The downcast holds because registered addresses come solely from Graphic references.
      for (const auto& c : o.Components())
        if (IsRegistered(c.get())) canvas->graphics.push_back(static_cast<Graphic*>(c.get()));
    });
    drawn.insert(drawn.end(), canvas->graphics.begin(), canvas->graphics.end());
  }
  drawListsStale = false;
  drawListsHierarchy = Transform::HierarchyChanges();
}

bool UISystem::IsRegistered(const Component* graphic) const {
  // The search needs the same ordering that Register and Unregister use. std::less gives unrelated
  // pointers a total order, which a plain < does not promise.
  return std::binary_search(graphics.begin(), graphics.end(), graphic, std::less<>());
}

void UISystem::Register(Graphic& graphic) {
  // Converted to Component first, so the address compares equal to the ones found in an object's
  // component list.
  const Component* key = &graphic;
  auto at = std::lower_bound(graphics.begin(), graphics.end(), key, std::less<>());
  if (at == graphics.end() || *at != key) graphics.insert(at, key);
  drawListsStale = true;
}

void UISystem::Unregister(Graphic& graphic) {
  const Component* key = &graphic;
  auto at = std::lower_bound(graphics.begin(), graphics.end(), key, std::less<>());
  if (at == graphics.end() || *at != key) return;
  graphics.erase(at);
  drawListsStale = true;
}

UIHit UISystem::HitTest(Vec2 screenPos) const {
  const Vec2 p = ScreenToReference(screenPos);
  UIHit hit;
  for (auto it = canvases.rbegin(); it != canvases.rend() && !hit.target; ++it)
    if ((*it)->IsActiveAndEnabled()) hit.target = TopMostIn((*it)->GetGameObject(), true, {}, p);
  // The control is the nearest one at or above the caught object.
  for (GameObject* o = hit.target; o; o = o->Parent()) {
    // Climbing lets a label inside a button lead to the button. Interactability is not asked here,
    // so a non-interactable control is still reported and the caller decides.
    for (const auto& c : o->Components()) {
      if (!c->IsActiveAndEnabled()) continue;
      if (auto* s = dynamic_cast<Selectable*>(c.get()))
        hit.control = s;
      else if (auto* v = dynamic_cast<VirtualButton*>(c.get()))
        hit.virtualButton = v;
      if (hit.control || hit.virtualButton) return hit;
    }
    // Tested after the object's own components, so a control on the canvas object counts, but one
    // above a nested canvas does not.
    if (o->GetComponent<Canvas>()) break;
  }
  return hit;
}

Button* UISystem::FindButton(std::string_view nameOrPath) const {
  Button* found = nullptr;
  for (Canvas* canvas : canvases) {
    if (!canvas->IsActiveAndEnabled()) continue;
    VisitTree(canvas->GetGameObject(), true, [&](GameObject& o) {
      // VisitTree cannot stop early, so once a button is found the remaining visits do nothing.
      if (found || !NameMatches(o, nameOrPath)) return;
      for (Button* b : o.GetComponents<Button>())
        if (b->IsInteractable()) {
          found = b;
          return;
        }
    });
    if (found) break;
  }
  return found;
}

bool UISystem::ClickNamed(std::string_view nameOrPath) {
  Button* b = FindButton(nameOrPath);
  if (!b) return false;
  queuedClicks.emplace_back(b);
  return true;
}

std::vector<std::pair<std::string, std::string>> UISystem::VisibleTexts() const {
  std::vector<const Text*> texts;
  for (Graphic* g : DrawnGraphics())
    if (g->Kind() == GraphicKind::Text) texts.push_back(static_cast<const Text*>(g));
  std::vector<std::pair<std::string, std::string>> out;
  out.reserve(texts.size());
  for (const Text* t : texts) {
    const std::string& name = t->GetGameObject().Name();
    // Counting needs the whole list, hence the separate first pass. Two texts named "Label" come
    // out under their paths, while a lone "Title" keeps its name.
    const bool repeated = std::count_if(texts.begin(), texts.end(), [&](const Text* other) {
                            return other->GetGameObject().Name() == name;
                          }) > 1;
    out.emplace_back(repeated ? PathOf(t->GetGameObject()) : name, t->VisibleText());
  }
  return out;
}

void UISystem::Focus(InputField* field) {
  InputField* previous = focused.Get();
  // Set before the old field is deactivated, so FocusedField already gives the new one during that
  // call. A null field just clears the focus.
  focused = field;
  if (previous && previous != field) previous->DeactivateInputField();
}

void UISystem::Register(Canvas& canvas) {
  if (std::find(canvases.begin(), canvases.end(), &canvas) == canvases.end())
    canvases.push_back(&canvas);
  SortCanvases();
  drawListsStale = true;
}

void UISystem::Unregister(Canvas& canvas) {
  canvases.erase(std::remove(canvases.begin(), canvases.end(), &canvas), canvases.end());
  canvas.graphics.clear();
  drawListsStale = true;
}

void UISystem::SortCanvases() {
  drawListsStale = true;
  // Stable, so canvases of equal order stay as they were: A, B and C with orders 0, 5 and 0 become
  // A, C, B.
  std::stable_sort(canvases.begin(), canvases.end(), [](const Canvas* a, const Canvas* b) {
    return a->SortingOrder() < b->SortingOrder();
  });
}

// The order lets a click queued by a pointer's listener run in the same stage, and a field focused
// by either step receive this frame's keys.
void UISystem::InputStage() {
  HandlePointers();
  RunQueuedClicks();
  if (InputField* field = focused.Get(); field && field->IsActiveAndEnabled())
    field->ProcessKeyboard();
}

void UISystem::HandlePointers() {
  for (const PointerState& p : Input::Pointers()) {
    const Vec2 ref = ScreenToReference(p.position);
    if (p.down) {
      const UIHit hit = HitTest(p.position);
      // Pressing anything but the focused field, empty space included, takes its focus away before
      // the new control hears of the press.
      if (InputField* field = focused.Get(); field && hit.control != field) field->FocusLost();
      if (hit.virtualButton) {
        hit.virtualButton->Capture(p.id);
        virtualPresses.emplace_back(hit.virtualButton);
      } else if (hit.control && hit.control->IsInteractable()) {
        hit.control->PointerDown(ref);
        presses.push_back({p.id, hit.control});
      }
    } else if (p.held) {
      for (const Press& press : presses)
        if (press.pointer == p.id)
          if (Selectable* c = press.control.Get(); c && c->IsPressed() && c->IsInteractable())
            c->PointerDrag(ref);
    }
    // Not an else: a quick tap may go down and up within one frame, and must then both press and
    // click.
    if (p.up) {
      for (std::size_t i = 0; i < presses.size();) {
        if (presses[i].pointer != p.id) {
          ++i;
          continue;
        }
        // Copied because the erase destroys the entry. The entry goes before PointerUp, so
        // listeners run with the press already off the list.
        Ref<Selectable> pressed = presses[i].control;
        presses.erase(presses.begin() + static_cast<std::ptrdiff_t>(i));
        // A control let go in between (switched off, made non-interactable) does not click.
        if (Selectable* c = pressed.Get())
          c->PointerUp(ref,
                       c->IsPressed() && c->IsInteractable() && HitTest(p.position).control == c);
      }
    }
  }
  // A control that became unreachable while held lets go without a click.
  for (std::size_t i = 0; i < presses.size();) {
    Selectable* c = presses[i].control.Get();
    if (c && c->IsInteractable()) {
      ++i;
      continue;
    }
    // The position is a placeholder, since false rules out a click. A control that no longer
    // exists is just dropped from the list.
    if (c) c->PointerUp({0, 0}, false);
    presses.erase(presses.begin() + static_cast<std::ptrdiff_t>(i));
  }
  // Releases first, then holds, so two controls sharing a button name keep it held.
  for (auto& v : virtualPresses)
    if (VirtualButton* b = v.Get()) b->Track();
  // Whatever survives this is alive and pressed, which is why the last loop can use its Refs
  // without a test.
  virtualPresses.erase(
      std::remove_if(virtualPresses.begin(), virtualPresses.end(),
                     [](const Ref<VirtualButton>& v) { return !v.Get() || !v->IsPressed(); }),
      virtualPresses.end());
  for (auto& v : virtualPresses) v->Track();
}

void UISystem::RunQueuedClicks() {
  if (queuedClicks.empty()) return;
  std::vector<Ref<Button>> due;
  // Swapped out so that a click queued by a listener waits for the next stage and cannot grow the
  // vector being walked. Each Ref is tested because an earlier click may have destroyed a later
  // button.
  due.swap(queuedClicks);
  for (const auto& ref : due)
    if (Button* b = ref.Get()) b->Click();
}

}  // namespace engine
