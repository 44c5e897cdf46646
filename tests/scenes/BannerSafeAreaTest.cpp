// With a banner showing, nothing a screen shows lies under it: every screen of the menus, the
// endless run and the level race, at 4:3, 16:9 and 21:9, with the banner where the game puts it
// on that screen (top centre in the menus and the endless run, top right in a race). Backdrops
// that cover the whole reference area are not something to read or press, so they may run on
// under the banner. On the two heads-up displays no control overlaps anything, and no text
// another text, with or without the banner, in the right-hand and the left-hand layout.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/VirtualButton.h"
#include "game/audio/AccessSettings.h"
#include "game/endless/GameplayController.h"
#include "game/levels/MVL_GamePlay.h"
#include "packages/ads/BannerArea.h"
#include "tests/scenes/SceneTestSupport.h"

namespace {

using packages::ads::AdPosition;
using scene_testing::Overlap;
using scene_testing::PathOf;
using scene_testing::RectOf;

struct Aspect {
  const char* name;
  int width, height;
};
constexpr Aspect kAspects[] = {{"4:3", 1440, 1080}, {"16:9", 1920, 1080}, {"21:9", 2520, 1080}};

class BannerSafeAreaTest;
struct ScreenCase {
  const char* name;
  const char* scene;
  AdPosition banner;
  std::function<void(BannerSafeAreaTest&)> show;
  const char* hud;        // the heads-up display's root, whose items must not crowd each other
  const char* shows;      // a text of the screen, read once it is up
  bool mirrored = false;  // the left-hand layout
  friend void PrintTo(const ScreenCase& c, std::ostream* out) { *out << c.name; }
};

class BannerSafeAreaTest : public scene_testing::SceneTest,
                           public ::testing::WithParamInterface<ScreenCase> {
 public:
  using SceneTest::Click;
  using SceneTest::Step;
  using SceneTest::StepSeconds;
  ~BannerSafeAreaTest() override { AccessSettings::Reload(); }

 protected:
  static bool IsAd(const engine::GameObject& o) {
    const engine::GameObject* root = &o;
    while (root->Parent()) root = root->Parent();
    return root->Name() == "AdBanners" || root->Name() == "AdOverlay";
  }
  static bool IsBackdrop(const engine::Rect& r) {
    return r.width >= engine::kReferenceWidth && r.height >= engine::kReferenceHeight;
  }

  // Every drawn graphic that is not the ad's own nor a backdrop, with its rectangle.
  std::vector<std::pair<const engine::Graphic*, engine::Rect>> Drawn() const {
    std::vector<std::pair<const engine::Graphic*, engine::Rect>> out;
    engine::UISystem::Get().ForEachGraphic([&](engine::Graphic& g) {
      const engine::Rect r = RectOf(g.GetGameObject());
      if (!IsAd(g.GetGameObject()) && !IsBackdrop(r)) out.emplace_back(&g, r);
    });
    return out;
  }

  void ExpectClearOfBanners(const char* aspect) {
    const std::vector<engine::Rect> banners = packages::ads::VisibleBannerAreas();
    ASSERT_FALSE(banners.empty()) << aspect;
    const auto drawn = Drawn();
    EXPECT_GT(drawn.size(), 3u) << aspect;
    for (const auto& [graphic, rect] : drawn)
      for (const engine::Rect& banner : banners)
        EXPECT_FALSE(Overlap(rect, banner))
            << GetParam().name << " at " << aspect << ": " << PathOf(graphic->GetGameObject())
            << " lies under the banner";
  }

  enum class Kind { Control, Text, Other };
  static Kind KindOf(const engine::GameObject& o) {
    if (o.GetComponent<engine::Button>() || o.GetComponent<engine::VirtualButton>())
      return Kind::Control;
    return o.GetComponent<engine::Text>() ? Kind::Text : Kind::Other;
  }
  static bool InsideControl(const engine::GameObject& o) {
    for (const engine::GameObject* p = o.Parent(); p; p = p->Parent())
      if (KindOf(*p) == Kind::Control) return true;
    return false;
  }

  void ExpectUncrowded(const char* aspect) {
    const engine::GameObject* hud = engine::GameObject::Find(GetParam().hud);
    ASSERT_NE(hud, nullptr) << GetParam().hud;
    std::vector<std::pair<const engine::GameObject*, engine::Rect>> items;
    for (const auto& [graphic, rect] : Drawn()) {
      const engine::GameObject& o = graphic->GetGameObject();
      bool underHud = false;
      for (const engine::GameObject* p = o.Parent(); p; p = p->Parent()) underHud |= p == hud;
      // A caption belongs to its control, a bar's fill to its back; the cues of pickups float
      // over the road and may pass one another.
      if (underHud && !InsideControl(o) && !o.Parent()->GetComponent<engine::Graphic>() &&
          o.Parent()->Name() != "FloatingCues")
        items.emplace_back(&o, rect);
    }
    for (std::size_t i = 0; i < items.size(); ++i)
      for (std::size_t j = i + 1; j < items.size(); ++j) {
        const Kind a = KindOf(*items[i].first), b = KindOf(*items[j].first);
        const bool checked =
            a == Kind::Control || b == Kind::Control || (a == Kind::Text && b == Kind::Text);
        if (!checked) continue;
        EXPECT_FALSE(Overlap(items[i].second, items[j].second))
            << GetParam().name << " at " << aspect << ": " << PathOf(*items[i].first)
            << " overlaps " << PathOf(*items[j].first);
      }
  }
};

TEST_P(BannerSafeAreaTest, NothingOnTheScreenLiesUnderTheBanner) {
  const ScreenCase& screen = GetParam();
  AccessSettings::Current().mirrored = screen.mirrored;
  Load(screen.scene);
  ShowBanner(screen.banner);
  screen.show(*this);
  bool up = false;
  for (const auto& [key, text] : engine::UISystem::Get().VisibleTexts()) up |= key == screen.shows;
  ASSERT_TRUE(up) << screen.name << " shows no " << screen.shows;
  for (const Aspect& aspect : kAspects) {
    Window(aspect.width, aspect.height);
    ExpectClearOfBanners(aspect.name);
    if (screen.hud) ExpectUncrowded(aspect.name);
  }
}

// The endless run ends by its clock.
void EndRun(BannerSafeAreaTest& t) {
  GameplayController::Instance()->gameplayTimeInSeconds = 0;
  t.Step(3);
}

const ScreenCase kScreens[] = {
    {"main menu", "MainMenu", AdPosition::Top, [](BannerSafeAreaTest&) {}, nullptr, "GameTitle"},
    {"car selection", "MainMenu", AdPosition::Top,
     [](BannerSafeAreaTest& t) { t.Click("PlayBtn"); }, nullptr, "CarSelectionTitle"},
    {"race setup", "MainMenu", AdPosition::Top,
     [](BannerSafeAreaTest& t) {
       t.Click("PlayBtn");
       t.Click("ChoosePlayer");
     },
     nullptr, "ModeSelectionTitle"},
    {"level selection", "MainMenu", AdPosition::Top,
     [](BannerSafeAreaTest& t) {
       t.Click("PlayBtn");
       t.Click("ChoosePlayer");
       t.Click("CareerModeButton");
       t.Click("OnClickCareerModeButton");
     },
     nullptr, "LevelSelectionTitle"},
    {"settings", "MainMenu", AdPosition::Top, [](BannerSafeAreaTest& t) { t.Click("SettingsBtn"); },
     nullptr, "SettingsTitle"},
    {"store", "MainMenu", AdPosition::Top, [](BannerSafeAreaTest& t) { t.Click("StoreBtn"); },
     nullptr, "MenuCanvas/MainMenu/StorePanel/StoreFrame/CloseStoreBtn/Caption"},
    {"purchase window", "MainMenu", AdPosition::Top,
     [](BannerSafeAreaTest& t) {
       t.Click("PlayBtn");
       t.Click("NextPlayer");
       t.Click("PurchasePlayerButton");
     },
     nullptr, "PurchaseTitle"},
    {"message", "MainMenu", AdPosition::Top,
     [](BannerSafeAreaTest& t) {
       // Before a video has loaded, free coins answer with a message.
       t.Click("FreeCoinAd");
     },
     nullptr, "MessageText"},
    {"endless run", "Endless", AdPosition::Top, [](BannerSafeAreaTest& t) { t.StepSeconds(2); },
     "GameplayCanvas/Hud", "HitsLabel"},
    {"endless run, left hand", "Endless", AdPosition::Top,
     [](BannerSafeAreaTest& t) { t.StepSeconds(2); }, "GameplayCanvas/Hud", "HitsLabel", true},
    {"endless pause", "Endless", AdPosition::Top,
     [](BannerSafeAreaTest& t) { t.Click("PauseGame"); }, nullptr, "Title"},
    {"endless end", "Endless", AdPosition::Top, EndRun, nullptr, "RunEndCauseText"},
    {"endless loading", "Endless", AdPosition::Top,
     [](BannerSafeAreaTest&) { GameplayController::Instance()->loadingScreen->SetActive(true); },
     nullptr, "LoadingText"},
    {"race countdown", "GamePlay", AdPosition::TopRight,
     [](BannerSafeAreaTest& t) { t.StepSeconds(2.5f); }, "GamePlayCanvas/Hud", "Two"},
    {"race", "GamePlay", AdPosition::TopRight, [](BannerSafeAreaTest& t) { t.StepSeconds(9); },
     "GamePlayCanvas/Hud", "lapTimeText"},
    {"race pause", "GamePlay", AdPosition::TopRight,
     [](BannerSafeAreaTest& t) { t.Click("OnClickPauseButton"); }, nullptr, "Title"},
    {"level complete", "GamePlay", AdPosition::TopRight,
     [](BannerSafeAreaTest& t) {
       MVL_GamePlay::Instance()->LevelComplete();
       t.Step(3);
     },
     nullptr, "LevelRewardVal"},
    {"level failed", "GamePlay", AdPosition::TopRight,
     [](BannerSafeAreaTest& t) {
       MVL_GamePlay::Instance()->GameOver();
       t.StepSeconds(2.5f);
     },
     nullptr, "Title"},
    {"race loading", "GamePlay", AdPosition::TopRight,
     [](BannerSafeAreaTest&) { MVL_GamePlay::Instance()->LoadingScreen->SetActive(true); }, nullptr,
     "LoadingTitle"},
};

INSTANTIATE_TEST_SUITE_P(Screens, BannerSafeAreaTest, ::testing::ValuesIn(kScreens),
                         [](const auto& info) { return std::to_string(info.index); });

}  // namespace
