#include "engine/ui/PressAnimation.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Units.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"

namespace engine {

float PressCurve(bool pressed, float seconds, float from) {
  if (pressed) {
    // Eases out: quick at first, settling at the bottom.
    const float t = std::clamp(seconds / kPressSeconds, 0.0f, 1.0f);
    return from + (1 - from) * (1 - (1 - t) * (1 - t));
  }
  const float t = std::clamp(seconds / kReleaseSeconds, 0.0f, 1.0f);
  // A spring that has lost its energy by the end: past rest by about a tenth, then still.
  return from * (1 - t) * (1 - t) * std::cos(1.5f * kPi * t);
}

void PressAnimation::Update() {
  const Selectable* control = GetComponent<Selectable>();
  const bool down = control && control->IsPressed();
  if (down != pressed) {
    pressed = down;
    from = amount;
    since = 0;
  }
  if (!pressed && amount == 0) return;
  since += Time::UnscaledDeltaTime();
  const float next = PressCurve(pressed, since, from);
  // The release's curve ends at exactly 0, where the button is left as it was.
  if (!pressed && since >= kReleaseSeconds) {
    amount = 0;
  } else {
    amount = next;
  }
  Apply();
}

void PressAnimation::OnDisable() {
  if (amount == 0 && !pressed) return;
  amount = 0;
  pressed = false;
  Apply();
}

void PressAnimation::Apply() {
  const Selectable* control = GetComponent<Selectable>();
  Graphic* graphic = control ? control->TargetGraphic() : nullptr;
  if (!graphic) return;
  Color tint = control->StateColor();
  const float shade = 1 - kPressDarken * std::max(amount, 0.0f);
  tint.r *= shade;
  tint.g *= shade;
  tint.b *= shade;
  graphic->Tint(tint);
  if (graphic->Kind() != GraphicKind::Image) return;
  auto& image = static_cast<Image&>(*graphic);
  ImageShape shape = image.Shape();
  shape.scale = Scale();
  image.Shape(shape);
}

}  // namespace engine
