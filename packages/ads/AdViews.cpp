/*
 * Draws the current ad and the banner strips as UI objects that follow the ad state. SyncAdViews
 * is the way in: it drops a card that belongs to another overlay, builds one if needed, refreshes
 * it, and then matches the banners. The card is built once and updated on later calls, while the
 * strips are rebuilt as a whole when something they depend on has changed. The Views service holds
 * the objects and what they were drawn from.
 */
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
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Theme.h"
#include "engine/ui/Widgets.h"
#include "packages/ads/BannerArea.h"
#include "packages/ads/BannerStrip.h"
#include "packages/ads/Overlay.h"

namespace packages::ads {
namespace {

struct Views {
  engine::Ref<engine::GameObject> card;
  engine::Ref<engine::Text> countdown;
  engine::Ref<engine::Button> close;
  engine::Ref<engine::Button> skip;
  engine::Ref<engine::RectTransform> backdrop;
  // Only its address is compared, to notice that another overlay has taken over; it is not read
  // through, so it may outlive the overlay.
  const Overlay* shownFor = nullptr;
  engine::Ref<engine::GameObject> bannerCanvas;
  std::vector<engine::Ref<engine::GameObject>> strips;
  // The banners, and below them the window, that the strips were built from; SyncBanners compares
  // both with the current state to decide on a rebuild.
  std::vector<BannerStrip> shownBanners;
  engine::Rect shownWindow;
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
  // An ad can stay up across a scene change, so its card must not go with the scene.
  engine::DontDestroyOnLoad(card);
  card.AddComponent<engine::Canvas>().SortingOrder(kAdOverlaySortingOrder);
  v.backdrop = engine::ui::Cover("AdBackdrop", card, engine::ui::CurrentTheme().palette.adCard)
                   .GetGameObject()
                   .GetComponent<engine::RectTransform>();
  Label("AdTitle", card, {{0, 0}, {1400, 120}, {0.5f, 0.6f}}, "Advertisement", 72);
  Label("AdNetworkText", card, {{0, 0}, {1400, 60}}, overlay.Network() + " · " + overlay.Unit(),
        32);
  v.countdown = &Label("AdCountdownText", card, {{0, 0}, {1400, 80}, {0.5f, 0.4f}}, "", 40);
  v.close = &ButtonNamed(card, "CloseAdBtn", "Close", {1, 1}, {-170, -80});
  // The overlay is looked up at the click instead of being captured, so a click that comes after
  // the ad has gone does nothing.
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
  // A full-screen ad covers the whole window, past the reference area on a wide or tall one.
  if (engine::RectTransform* backdrop = v.backdrop.Get()) {
    const engine::Rect window = WindowArea();
    const engine::Rect reference{0, 0, engine::kReferenceWidth, engine::kReferenceHeight};
    // A window 400 units wider than the reference area starts at x -200 and gives a size delta of
    // 400; the two centres coincide, so the offset is 0.
    backdrop->SizeDelta({window.width - reference.width, window.height - reference.height});
    backdrop->AnchoredPosition(window.Center() - reference.Center());
  }
  // Rounded up so that a started second still counts: 4.2 seconds left shows 5, and 0 appears only
  // when no time is left.
  const int seconds = static_cast<int>(std::ceil(overlay.SecondsLeft()));
  std::string text;
  // A rewarded ad counts down to the reward and an interstitial to the moment it can be closed,
  // where the text goes blank.
  if (overlay.GetKind() == Overlay::Kind::Rewarded)
    text = overlay.Watched() ? "Reward earned" : "Reward in " + std::to_string(seconds) + " s";
  else
    text = overlay.CanClose() ? "" : "Close in " + std::to_string(seconds) + " s";
  if (auto* c = v.countdown.Get(); c && c->GetText() != text) c->SetText(text);
  if (auto* b = v.close.Get()) b->Interactable(overlay.CanClose());
  if (auto* b = v.skip.Get(); b && b->GetGameObject().ActiveSelf() != overlay.CanSkip())
    b->GetGameObject().SetActive(overlay.CanSkip());
}

void SyncBanners(Views& v) {
  // Runs every frame while a banner stays up across scenes: look before copying anything.
  const bool drawn = std::all_of(v.strips.begin(), v.strips.end(),
                                 [](const auto& strip) { return static_cast<bool>(strip); });
  const engine::Rect window = WindowArea();
  if (drawn && window == v.shownWindow && VisibleBannersMatch(v.shownBanners)) return;
  v.shownWindow = window;
  for (auto& strip : v.strips)
    if (auto* o = strip.Get()) engine::Destroy(*o);
  v.strips.clear();
  v.shownBanners = VisibleBanners();
  const auto& banners = v.shownBanners;
  if (banners.empty()) return;
  // The canvas is created with the first visible banner and kept while empty afterwards. Its order
  // is one below the ad card's, so a full-screen ad covers the banners.
  if (!v.bannerCanvas) {
    auto& canvas = engine::GameObject::Create("AdBanners");
    engine::DontDestroyOnLoad(canvas);
    canvas.AddComponent<engine::Canvas>().SortingOrder(kAdOverlaySortingOrder - 1);
    v.bannerCanvas = &canvas;
  }
  for (const auto& b : banners) {
    // Placed from the reference area's lower left corner, where the canvas starts.
    const engine::Rect area = BannerArea(b);
    const engine::Vec2 size{area.width, area.height};
    auto& strip =
        engine::ui::Panel("BannerAd", *v.bannerCanvas.Get(), {area.Min(), size, {0, 0}, {0, 0}},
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
    // Cleared here so that the check below sees no card and builds the new overlay's card in the
    // same call.
    v.card.Reset();
    v.shownFor = nullptr;
  }
  if (overlay && !v.card) BuildCard(v, *overlay);
  if (overlay) UpdateCard(v, *overlay);
  SyncBanners(v);
}

}  // namespace packages::ads
