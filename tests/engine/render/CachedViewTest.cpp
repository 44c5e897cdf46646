// A cached view asks for a new picture at most RefreshRate times a real second, whatever the
// frame rate, and at once when told to.
#include <gtest/gtest.h>

#include <set>

#include "engine/render/CachedView.h"
#include "engine/render/Camera.h"
#include "tests/support/TestEngine.h"

using namespace engine;

namespace {

class CachedViewTest : public testing_support::EngineTest {
 protected:
  // The Camera goes on before the CachedView, and the rate is set before any frame has run. The
  // returned reference points at a component of the new game object, which must still exist
  // whenever a test uses it.
  CachedView& MakeView(float rate) {
    GameObject& o = GameObject::Create("BackdropCamera");
    o.AddComponent<Camera>();
    auto& view = o.AddComponent<CachedView>();
    view.RefreshRate(rate);
    return view;
  }
};

struct RateCase {
  float framesPerSecond;
  float rate;
  long most;  // pictures over 3 simulated seconds, the one on showing included
  long least;
};

class CachedViewRateTest : public CachedViewTest, public testing::WithParamInterface<RateCase> {};

TEST_P(CachedViewRateTest, RefreshesAtMostAtTheRate) {
  const RateCase& c = GetParam();
  CachedView& view = MakeView(c.rate);
  const long before = view.Refreshes();
  // The step is one frame at the case's frame rate, so pictures can only fall on whole frames. At
  // 25 frames a second a frame lasts 0.04 s, so a 0.1 s interval is first reached on the third
  // frame, and 75 frames give 25 pictures.
  StepSeconds(3, 1 / c.framesPerSecond);
  const long pictures = view.Refreshes() - before;
  EXPECT_LE(pictures, c.most);
  EXPECT_GE(pictures, c.least);
}

// The lower bounds allow for rounding to frames. At 144 frames a second 0.1 s is 14.4 frames;
// waiting for the 15th each time gives 432 / 15 = 28.8 pictures, hence 28.
INSTANTIATE_TEST_SUITE_P(FrameRates, CachedViewRateTest,
                         testing::Values(RateCase{60, 10, 30, 29}, RateCase{144, 10, 30, 28},
                                         RateCase{30, 10, 30, 29},
                                         RateCase{25, 10, 25, 24},  // every third frame
                                         RateCase{8, 10, 24, 23},   // fewer frames than pictures
                                         RateCase{60, 2, 6, 5}));

TEST_F(CachedViewTest, EveryWindowOfASecondHoldsAtMostTenPictures) {
  CachedView& view = MakeView(10);
  Step(1);
  std::vector<long> counts;
  for (int frame = 0; frame < 300; ++frame) {
    counts.push_back(view.Refreshes());
    Step(1);
  }
  // A second is 60 samples here. Starting at 60 keeps the unsigned i - 60 from wrapping, and every
  // window from there to the end of the run is compared.
  for (std::size_t i = 60; i < counts.size(); ++i) EXPECT_LE(counts[i] - counts[i - 60], 10);
}

TEST_F(CachedViewTest, ShowingAgainOrRefreshAsksForAPictureAtOnce) {
  CachedView& view = MakeView(10);
  Step(1);
  const auto shown = view.Generation();
  view.GetGameObject().SetActive(false);
  view.GetGameObject().SetActive(true);
  // No frame is stepped between the two readings, so the change must come from showing the object
  // itself.
  EXPECT_NE(view.Generation(), shown);
  const auto again = view.Generation();
  view.Refresh();
  EXPECT_NE(view.Generation(), again);
}

TEST_F(CachedViewTest, GenerationsAreNeverSharedBetweenViews) {
  CachedView& a = MakeView(10);
  CachedView& b = MakeView(10);
  std::set<std::uint64_t> seen;
  for (int frame = 0; frame < 30; ++frame) {
    Step(1);
    seen.insert(a.Generation());
    seen.insert(b.Generation());
  }
  EXPECT_NE(a.Generation(), b.Generation());
  // Half a second at 10 a second is about five pictures a view. Two views numbering alike would
  // share those values and stay near five, while separate numbers give about ten.
  EXPECT_GE(seen.size(), 6u);
}

}  // namespace
