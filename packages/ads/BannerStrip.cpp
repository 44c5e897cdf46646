/*
 * Lists banner strips through weak pointers in an engine service. The networks own their strips;
 * readers skip those that have expired or are not visible, and the order of registration is the
 * order of the results.
 */
#include "packages/ads/BannerStrip.h"

#include "engine/core/Engine.h"

namespace packages::ads {
namespace {
struct BannerRegistry {
  std::vector<std::weak_ptr<const BannerStrip>> strips;
};
}  // namespace

void RegisterBannerStrip(std::weak_ptr<const BannerStrip> strip) {
  auto& registry = engine::Engine::Get().Services().Get<BannerRegistry>();
  // Expired entries are removed only here, which keeps the list from growing with each banner
  // loaded.
  std::erase_if(registry.strips, [](const auto& w) { return w.expired(); });
  registry.strips.push_back(std::move(strip));
}

namespace {
// Unlike registration, reading does not create the registry, and it copes with there being no
// current engine: both cases count as no banners.
const BannerRegistry* Registry() {
  auto* engine = engine::Engine::Current();
  return engine ? engine->Services().Find<BannerRegistry>() : nullptr;
}
}  // namespace

std::vector<BannerStrip> VisibleBanners() {
  std::vector<BannerStrip> out;
  const BannerRegistry* registry = Registry();
  if (!registry) return out;
  for (const auto& weak : registry->strips)
    if (auto s = weak.lock(); s && s->Visible()) out.push_back(*s);
  return out;
}

bool VisibleBannersMatch(const std::vector<BannerStrip>& shown) {
  std::size_t i = 0;
  if (const BannerRegistry* registry = Registry()) {
    for (const auto& weak : registry->strips) {
      auto s = weak.lock();
      if (!s || !s->Visible()) continue;
      if (i == shown.size()) return false;
      const BannerStrip& drawn = shown[i++];
      if (s->network != drawn.network || s->unit != drawn.unit || s->position != drawn.position ||
          !(s->size == drawn.size))
        return false;
    }
  }
  // Catches the case of fewer visible strips than drawn ones, where the loop ends without a
  // mismatch.
  return i == shown.size();
}

}  // namespace packages::ads
