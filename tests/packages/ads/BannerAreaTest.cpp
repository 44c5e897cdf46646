/*
 * Checks the rectangles, in reference units, that banner strips take up in windows of different
 * shapes. The parameterised cases pass a hand-built strip straight to BannerArea, while the
 * placement tests load a banner through BannerView and compare the drawn object with the area
 * reported for it. Both depend on the screen size held by UISystem, so a test that needs a certain
 * window sets it before asking for an area.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "packages/ads/BannerArea.h"
#include "packages/ads/MobileAds.h"
#include "tests/packages/ads/AdsTestSupport.h"

using namespace packages::ads;

namespace {

// Builds a strip without loading an ad. The position number is read per network: 1 is the bottom
// for AdMob but the top centre for Helio.
BannerStrip Strip(const std::string& network, int position) {
  BannerStrip strip;
  strip.network = network;
  strip.position = position;
  return strip;
}

// googletest finds PrintTo through the argument's type and prints the case's name instead of its
// raw bytes.
struct AreaCase {
  const char* what;
  int width, height;
  BannerStrip strip;
  engine::Rect area;
  friend void PrintTo(const AreaCase& c, std::ostream* out) { *out << c.what; }
};

class BannerAreaTest : public ads_testing::AdsTest,
                       public ::testing::WithParamInterface<AreaCase> {};

// A 320 × 50 point banner is 800 × 125 reference units. At 4:3 the reference area is scaled to
// the window's width and the window reaches 180 units above and below it; at 21:9 it is scaled
// to the height and the window reaches 300 units beside it.
const AreaCase kAreas[] = {
    {"16:9 top", 1920, 1080, Strip("AdMob", 0), {560, 955, 800, 125}},
    {"16:9 top right", 1280, 720, Strip("AdMob", 3), {1120, 955, 800, 125}},
    {"16:9 bottom left", 1920, 1080, Strip("AdMob", 4), {0, 0, 800, 125}},
    {"4:3 top", 1440, 1080, Strip("AdMob", 0), {560, 1135, 800, 125}},
    {"4:3 top right", 1024, 768, Strip("AdMob", 3), {1120, 1135, 800, 125}},
    {"4:3 bottom", 1440, 1080, Strip("AdMob", 1), {560, -180, 800, 125}},
    {"21:9 top", 2520, 1080, Strip("AdMob", 0), {560, 955, 800, 125}},
    {"21:9 top right", 2520, 1080, Strip("AdMob", 3), {1420, 955, 800, 125}},
    {"21:9 top left of the second network", 2520, 1080, Strip("Helio", 0), {-300, 955, 800, 125}},
    {"21:9 top centre of the second network", 2520, 1080, Strip("Helio", 1), {560, 955, 800, 125}},
    {"unknown position is the first one", 1920, 1080, Strip("AdMob", 42), {560, 955, 800, 125}},
};

// The tolerance absorbs rounding from the scaling. At 4:3 the top strip has y = 1080 + 180 - 125 =
// 1135; at 21:9 the right one has x = 1920 + 300 - 800 = 1420. A centred strip has x = (1920 -
// 800) / 2 = 560.
TEST_P(BannerAreaTest, TheStripSitsAtTheEdgeOfTheWindow) {
  const AreaCase& c = GetParam();
  engine::UISystem::Get().ScreenSize(c.width, c.height);
  const engine::Rect area = BannerArea(c.strip);
  EXPECT_NEAR(area.x, c.area.x, 0.01f) << c.what;
  EXPECT_NEAR(area.y, c.area.y, 0.01f) << c.what;
  EXPECT_NEAR(area.width, c.area.width, 0.01f) << c.what;
  EXPECT_NEAR(area.height, c.area.height, 0.01f) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Windows, BannerAreaTest, ::testing::ValuesIn(kAreas));

class BannerStripPlacementTest : public ads_testing::AdsTest {
 protected:
  // Without a strip object this gives an empty rectangle, so a missing banner shows up as a failed
  // comparison and not as a null access.
  engine::Rect DrawnStrip() const {
    const engine::GameObject* strip = engine::GameObject::Find("AdBanners/BannerAd");
    return strip ? engine::RectTransform::ReferenceRectOf(*strip) : engine::Rect{};
  }
};

TEST_F(BannerStripPlacementTest, TheDrawnStripCoversItsAreaAndFollowsTheWindow) {
  BannerView banner("banner", AdSize::Banner(), AdPosition::TopRight);
  banner.LoadAd({});
  StepSeconds(1);
  ASSERT_EQ(VisibleBannerAreas().size(), 1u);
  EXPECT_EQ(DrawnStrip(), VisibleBannerAreas()[0]);
  EXPECT_EQ(DrawnStrip(), (engine::Rect{1120, 955, 800, 125}));

  // The banner is already on screen when the window widens. One frame must be enough to move it
  // from x 1120 to 1420, without loading it again.
  engine::UISystem::Get().ScreenSize(2520, 1080);
  Step(1);
  EXPECT_EQ(DrawnStrip(), (engine::Rect{1420, 955, 800, 125}));
  EXPECT_EQ(DrawnStrip(), VisibleBannerAreas()[0]);
}

TEST_F(BannerStripPlacementTest, NoAreaWhileTheBannerIsHidden) {
  BannerView banner("banner", AdSize::Banner(), AdPosition::Top);
  banner.LoadAd({});
  StepSeconds(1);
  EXPECT_EQ(VisibleBannerAreas().size(), 1u);
  banner.Hide();
  // Hiding takes effect on the reported areas at once, with no frame stepped in between.
  EXPECT_TRUE(VisibleBannerAreas().empty());
}

TEST_F(BannerStripPlacementTest, TheWindowAreaIsTheReferenceAreaAt16By9) {
  engine::UISystem::Get().ScreenSize(1280, 720);
  EXPECT_EQ(WindowArea(), (engine::Rect{0, 0, 1920, 1080}));
  // This window is wider than 16:9, so the height stays 1080 and the width grows to about 2337. It
  // grows evenly on both sides, which keeps the centre at 960 and puts the left edge near -209.
  engine::UISystem::Get().ScreenSize(844, 390);
  const engine::Rect window = WindowArea();
  EXPECT_NEAR(window.height, 1080, 0.01f);
  EXPECT_NEAR(window.width, 844.0f * 1080 / 390, 0.05f);
  EXPECT_NEAR(window.Center().x, 960, 0.01f);
}

}  // namespace
