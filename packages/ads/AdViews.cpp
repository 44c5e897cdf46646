#include "packages/ads/internal/AdViews.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Theme.h"
#include "engine/ui/Widgets.h"
#include "packages/ads/BannerStrip.h"
#include "packages/ads/Overlay.h"

namespace packages::ads {
namespace {

struct Views {
  engine::Ref<engine::GameObject> card;
  engine::Ref<engine::Text> countdown;
  engine::Ref<engine::Button> close;
  engine::Ref<engine::Button> skip;
  const Overlay* shownFor = nullptr;
  engine::Ref<engine::GameObject> bannerCanvas;
  std::vector<engine::Ref<engine::GameObject>> strips;
  std::vector<BannerStrip> shownBanners;
};

using engine::ui::Label;

engine::Button& ButtonNamed(engine::GameObject& parent, const char* name, const char* caption,
                            engine::Vec2 anchor, engine::Vec2 position) {
  const engine::ui::Theme& theme = engine::ui::CurrentTheme();
  return engine::ui::CaptionedButton(name, parent, {position, {260, 90}, anchor}, caption,
                                     {theme.palette.adButton, theme.sizes.adCaption}, "Label");
}

void BuildCard(Views& v, const Overlay& overlay) {
  auto& card = engine::GameObject::Create("AdOverlay");
  engine::DontDestroyOnLoad(card);
  card.AddComponent<engine::Canvas>().SortingOrder(kAdOverlaySortingOrder);
  engine::ui::Cover("AdBackdrop", card, engine::ui::CurrentTheme().palette.adCard);
  Label("AdTitle", card, {{0, 0}, {1400, 120}, {0.5f, 0.6f}}, "Advertisement", 72);
  Label("AdNetworkText", card, {{0, 0}, {1400, 60}}, overlay.Network() + " · " + overlay.Unit(),
        32);
  v.countdown = &Label("AdCountdownText", card, {{0, 0}, {1400, 80}, {0.5f, 0.4f}}, "", 40);
  v.close = &ButtonNamed(card, "CloseAdBtn", "Close", {1, 1}, {-170, -80});
  v.close->OnClick().AddListener([] {
    if (auto* o = Overlay::Current()) o->Close();
  });
  v.skip = &ButtonNamed(card, "SkipAdBtn", "Skip", {0, 1}, {170, -80});
  v.skip->OnClick().AddListener([] {
    if (auto* o = Overlay::Current()) o->Skip();
  });
  v.card = &card;
  v.shownFor = &overlay;
}

void UpdateCard(Views& v, const Overlay& overlay) {
  const int seconds = static_cast<int>(std::ceil(overlay.SecondsLeft()));
  std::string text;
  if (overlay.GetKind() == Overlay::Kind::Rewarded)
    text = overlay.Watched() ? "Reward earned" : "Reward in " + std::to_string(seconds) + " s";
  else
    text = overlay.CanClose() ? "" : "Close in " + std::to_string(seconds) + " s";
  if (auto* c = v.countdown.Get(); c && c->GetText() != text) c->SetText(text);
  if (auto* b = v.close.Get()) b->Interactable(overlay.CanClose());
  if (auto* b = v.skip.Get(); b && b->GetGameObject().ActiveSelf() != overlay.CanSkip())
    b->GetGameObject().SetActive(overlay.CanSkip());
}

engine::Vec2 Anchor(const BannerStrip& strip) {
  // First network: top 0, bottom 1, top-left 2, top-right 3, bottom-left 4, bottom-right 5,
  // centre 6. Second: top-left 0, top-centre 1, top-right 2, bottom-left 3, bottom-centre 4,
  // bottom-right 5, centre 6.
  static constexpr engine::Vec2 first[] = {{0.5f, 1}, {0.5f, 0}, {0, 1},      {1, 1},
                                           {0, 0},    {1, 0},    {0.5f, 0.5f}};
  static constexpr engine::Vec2 second[] = {{0, 1},    {0.5f, 1}, {1, 1},      {0, 0},
                                            {0.5f, 0}, {1, 0},    {0.5f, 0.5f}};
  const int p = strip.position >= 0 && strip.position < 7 ? strip.position : 0;
  return strip.network == "Helio" ? second[p] : first[p];
}

void SyncBanners(Views& v) {
  // Runs every frame while a banner stays up across scenes: look before copying anything.
  const bool drawn = std::all_of(v.strips.begin(), v.strips.end(),
                                 [](const auto& strip) { return static_cast<bool>(strip); });
  if (drawn && VisibleBannersMatch(v.shownBanners)) return;
  for (auto& strip : v.strips)
    if (auto* o = strip.Get()) engine::Destroy(*o);
  v.strips.clear();
  v.shownBanners = VisibleBanners();
  const auto& banners = v.shownBanners;
  if (banners.empty()) return;
  if (!v.bannerCanvas) {
    auto& canvas = engine::GameObject::Create("AdBanners");
    engine::DontDestroyOnLoad(canvas);
    canvas.AddComponent<engine::Canvas>().SortingOrder(kAdOverlaySortingOrder - 1);
    v.bannerCanvas = &canvas;
  }
  for (const auto& b : banners) {
    const engine::Vec2 anchor = Anchor(b);
    // Banner units are density-independent points; 2.5 reference units each.
    const engine::Vec2 size{b.size.width * 2.5f, b.size.height * 2.5f};
    auto& strip =
        engine::ui::Panel("BannerAd", *v.bannerCanvas.Get(), {{0, 0}, size, anchor, anchor},
                          engine::ui::CurrentTheme().palette.adBanner)
            .GetGameObject();
    Label("BannerAdText", strip, {{0, 0}, size}, "Ad", 40);
    v.strips.push_back(&strip);
  }
}

}  // namespace

void SyncAdViews() {
  auto& v = engine::Engine::Get().Services().Get<Views>();
  const Overlay* overlay = Overlay::Current();
  if (v.card && (!overlay || overlay != v.shownFor)) {
    engine::Destroy(*v.card.Get());
    v.card.Reset();
    v.shownFor = nullptr;
  }
  if (overlay && !v.card) BuildCard(v, *overlay);
  if (overlay) UpdateCard(v, *overlay);
  SyncBanners(v);
}

}  // namespace packages::ads
