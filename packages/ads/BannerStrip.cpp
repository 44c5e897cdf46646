#include "packages/ads/BannerStrip.h"

#include "engine/core/Engine.h"

namespace packages::ads {
namespace {
struct BannerRegistry : engine::System {
  std::vector<std::weak_ptr<const BannerStrip>> strips;
};
}  // namespace

void RegisterBannerStrip(std::weak_ptr<const BannerStrip> strip) {
  auto& registry = engine::Engine::Get().GetSystem<BannerRegistry>();
  std::erase_if(registry.strips, [](const auto& w) { return w.expired(); });
  registry.strips.push_back(std::move(strip));
}

std::vector<BannerStrip> VisibleBanners() {
  std::vector<BannerStrip> out;
  auto* engine = engine::Engine::Current();
  auto* registry = engine ? engine->FindSystem<BannerRegistry>() : nullptr;
  if (!registry) return out;
  for (const auto& weak : registry->strips)
    if (auto s = weak.lock(); s && s->Visible()) out.push_back(*s);
  return out;
}

}  // namespace packages::ads
