#include "engine/render/CachedView.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace engine {
namespace {
// Generations are unique in the process, so a picture never passes for another view's.
std::uint64_t lastGeneration = 0;
}  // namespace

void CachedView::RefreshRate(float perSecond) {
  refreshRate = std::clamp(perSecond, 0.1f, 120.0f);
}

void CachedView::PictureScale(float value) {
  pictureScale = std::clamp(value, 0.25f, 1.0f);
}

void CachedView::Refresh() {
  generation = ++lastGeneration;
  ++refreshes;
  sinceRefresh = 0;
}

void CachedView::OnEnable() {
  // A view shown again may have changed while it was hidden.
  Refresh();
}

void CachedView::LateUpdate() {
  sinceRefresh += Time::UnscaledDeltaTime();
  // Never sooner than a period after the last picture, so the rate is a cap; a tiny margin
  // lets frames that sum to the period by rounding count as having reached it.
  const float period = 1.0f / refreshRate;
  if (sinceRefresh < period * 0.999f) return;
  Refresh();
}

}  // namespace engine
