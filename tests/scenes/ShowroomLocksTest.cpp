// What the menus tell about locked things, in the menu scene as the game builds it: a locked
// car shows its padlock, coin price and the other ways to unlock it, an unlocked one none of
// it; the stat bars carry their key and set the car against the best car; a tap on a locked
// level only shakes it; and every store card has a picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/platform/FileSystem.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/CarCatalogue.h"
#include "game/core/MVDataBase.h"
#include "game/menus/LockedShake.h"
#include "game/menus/MVL_LevelSelection.h"
#include "game/menus/MVL_PlayerSelection.h"
#include "packages/iap/PurchaseButton.h"
#include "tests/scenes/SceneTestSupport.h"

namespace {

// An object of the menu canvas, shown or not: a name, then a path from it ("Level02/Lock").
engine::GameObject& Named(const std::string& path) {
  // The first part of the path is looked up from the canvas and the rest from the object found.
  // Without a slash, substr takes the whole path and the second lookup is skipped.
  engine::GameObject* canvas = engine::GameObject::Find("MenuCanvas");
  const std::size_t slash = path.find('/');
  engine::GameObject* found = canvas ? canvas->FindChild(path.substr(0, slash)) : nullptr;
  if (found && slash != std::string::npos) found = found->FindChild(path.substr(slash + 1));
  // Throwing fails the test with the path in the message, where a null would crash it without a
  // name.
  if (!found) throw std::runtime_error("no " + path);
  return *found;
}

// The object must carry a text; only its existence is checked, by Named.
std::string TextOf(const std::string& path) {
  return Named(path).GetComponent<engine::Text>()->GetText();
}

class ShowroomLocksTest : public scene_testing::SceneTest {
 protected:
  // An ASSERT in a helper leaves only the helper, so a failed click is recorded but the calling
  // test carries on.
  void OpenCars() {
    Load("MainMenu");
    ASSERT_TRUE(Click("PlayBtn"));
    StepSeconds(0.5f);
  }
  // The level grid is reached through the car screen, so the buttons must be pressed in this
  // order, with half a second for each screen to change. The last check makes sure that the grid
  // is really on show.
  void OpenLevels() {
    OpenCars();
    for (const char* button : {"ChoosePlayer", "CareerModeButton", "OnClickCareerModeButton"}) {
      ASSERT_TRUE(Click(button)) << button;
      StepSeconds(0.5f);
    }
    ASSERT_TRUE(Named("LevelGrid").ActiveInHierarchy());
  }
  static bool BadgeShown() { return Named("LockedBadge").ActiveInHierarchy(); }
};

// Relies on a fresh progress record, in which the first car is unlocked and the second is not.
// Price and video count come from the catalogue, so new values there don't break the test.
TEST_F(ShowroomLocksTest, ALockedCarShowsItsLockAndPriceAndAnUnlockedOneDoesNot) {
  OpenCars();
  const std::vector<catalogue::CarEntry> cars = catalogue::LoadCars();
  ASSERT_GE(cars.size(), 2u);
  EXPECT_FALSE(BadgeShown()) << "the first car comes unlocked";

  ASSERT_TRUE(Click("NextPlayer"));
  ASSERT_TRUE(BadgeShown());
  EXPECT_EQ(TextOf("LockedBadge/LockedPrice"), std::to_string(cars[1].price));
  const std::string ways = TextOf("LockedBadge/LockedOtherWays");
  EXPECT_NE(ways.find(std::to_string(cars[1].videoCount) + " videos"), std::string::npos) << ways;
  EXPECT_NE(ways.find("$"), std::string::npos) << ways;
  const auto* padlock = Named("LockedBadge/LockedPadlock").GetComponent<engine::Image>();
  EXPECT_TRUE(engine::Textures::Has(padlock->Sprite()));

  // Bought: the same car shows no lock any more.
  SaveData::Instance()->PlayersData[1].isUnlocked = true;
  // The record was changed behind the screen's back, so the details must be loaded again before
  // the badge can follow.
  Find<MVL_PlayerSelection>().LoadDetails(0);
  Step(1);
  EXPECT_FALSE(BadgeShown());
  EXPECT_TRUE(Named("ChoosePlayer").ActiveInHierarchy());
}

TEST_F(ShowroomLocksTest, TheStatBarsHaveAKeyAndTheSecondBarIsTheBestCar) {
  OpenCars();
  EXPECT_EQ(TextOf("StatLegend/ThisCarKey"), "THIS CAR");
  EXPECT_EQ(TextOf("StatLegend/BestCarKey"), "BEST");
  const std::vector<catalogue::CarEntry> cars = catalogue::LoadCars();
  float bestSpeed = 0;
  for (const catalogue::CarEntry& car : cars) bestSpeed = std::max(bestSpeed, car.bars.speed);
  // SpeedLow holds the second bar's value. It must be the highest speed in the catalogue for each
  // car, the best one included, whose two bars then match.
  for (const PlayerAttributes& car : Find<MVL_PlayerSelection>().Players)
    EXPECT_FLOAT_EQ(car.PlayerInfo.SpeedLow, bestSpeed) << car.PlayerName;
}

TEST_F(ShowroomLocksTest, TheArrowsStayClearOfTheTurntable) {
  OpenCars();
  ASSERT_TRUE(Click("NextPlayer"));
  // The second car is locked, so the arrows are measured against the purchase button, which takes
  // the place under the car.
  const engine::Rect choose = scene_testing::RectOf(Named("PurchasePlayerButton"));
  for (const char* arrow : {"PreviousPlayer", "NextPlayer"}) {
    const engine::Rect r = scene_testing::RectOf(Named(arrow));
    EXPECT_FALSE(scene_testing::Overlap(r, choose)) << arrow;
    // Level with the button under the car, not beside the car's body.
    EXPECT_LT(r.y, choose.y + choose.height) << arrow;
    // With the check above, this says that the two share some height: a button from 100 to 160 and
    // an arrow from 90 to 150 pass. As they don't overlap either, the arrow must be to one side.
    EXPECT_GT(r.y + r.height, choose.y) << arrow;
  }
}

TEST_F(ShowroomLocksTest, ALockedLevelShowsWhatUnlocksIt) {
  OpenLevels();
  const MVL_LevelSelection& levels = Find<MVL_LevelSelection>();
  ASSERT_GE(levels.Levels.size(), 2u);
  EXPECT_FALSE(Named("Level01/Lock").ActiveSelf());
  EXPECT_TRUE(Named("Level02/Lock").ActiveSelf());
  EXPECT_EQ(TextOf("Level02/Lock/LockRule"), "FINISH 01");
  // Objects are numbered from 1 and the list from 0, so Level02 takes its price from Levels[1].
  EXPECT_EQ(TextOf("Level02/Lock/LockPrice"), std::to_string(levels.Levels[1].VirtualPrice));
}

TEST_F(ShowroomLocksTest, ATapOnALockedLevelShakesItAndChangesNothingElse) {
  OpenLevels();
  const std::string savePath = MVDataBase::GetSavePath();
  const std::string before = engine::ReadFile(savePath).value_or("");
  // If there were no save file, the comparison at the end would be between two empty strings and
  // prove nothing.
  ASSERT_FALSE(before.empty());
  const int selected = SaveData::Instance()->LastSelectedLevel;
  engine::GameObject& level = Named("Level02");
  auto* rect = level.GetComponent<engine::RectTransform>();
  const engine::Vec2 rest = rect->AnchoredPosition();

  // Clicks directly, because the fixture's Click runs three steps and would use up part of the
  // shake before it is looked at.
  ASSERT_TRUE(engine::UISystem::Get().ClickNamed("Level02"));
  Step(1);
  auto* shake = level.GetComponent<LockedShake>();
  ASSERT_NE(shake, nullptr);
  EXPECT_TRUE(shake->IsShaking());
  float widest = 0;
  // Follows the whole shake, which must be over within these 30 frames. The sway is sampled once a
  // frame and may miss its peak, so a third of the amplitude is enough, while the full amplitude
  // is never exceeded.
  for (int frame = 0; frame < 30; ++frame) {
    Step(1);
    const engine::Vec2 at = rect->AnchoredPosition();
    EXPECT_FLOAT_EQ(at.y, rest.y);
    widest = std::max(widest, std::abs(at.x - rest.x));
  }
  EXPECT_GT(widest, LockedShake::Amplitude / 3);
  EXPECT_LE(widest, LockedShake::Amplitude);
  EXPECT_FALSE(shake->IsShaking());
  // Exact equality: the level must return to its very place, or repeated taps would make it drift.
  EXPECT_EQ(rect->AnchoredPosition().x, rest.x);

  // The save file and the selection must be as they were, and the grid still on show with no
  // loading screen, so the tap neither unlocked, selected nor started the level.
  EXPECT_EQ(engine::ReadFile(savePath).value_or(""), before);
  EXPECT_EQ(SaveData::Instance()->LastSelectedLevel, selected);
  EXPECT_TRUE(Named("LevelGrid").ActiveInHierarchy());
  EXPECT_TRUE(Named("Level02/Lock").ActiveSelf());
  EXPECT_FALSE(Named("Level02/Selected").ActiveSelf());
  EXPECT_FALSE(Named("LoadingScreens").ActiveSelf());
}

TEST_F(ShowroomLocksTest, EveryStoreCardHasAPictureOfItsOwn) {
  Load("MainMenu");
  ASSERT_TRUE(Click("StoreBtn"));
  std::vector<std::string> pictures;
  for (const engine::Transform* child : Named("StoreFrame").GetTransform().Children()) {
    const engine::GameObject& card = child->GetGameObject();
    // The frame has other children too; only those with a purchase button are cards.
    if (!card.GetComponent<packages::iap::PurchaseButton>()) continue;
    const engine::GameObject* picture = card.FindChild("ItemPicture");
    ASSERT_NE(picture, nullptr) << card.Name();
    const std::string& sprite = picture->GetComponent<engine::Image>()->Sprite();
    EXPECT_TRUE(engine::Textures::Has(sprite)) << card.Name() << " " << sprite;
    pictures.push_back(sprite);
  }
  // Guards the loop above, which would pass without checking a thing if no card were found.
  EXPECT_EQ(pictures.size(), 7u);
  std::sort(pictures.begin(), pictures.end());
  // unique compares only neighbours, so the names are sorted first. It returns the end only when
  // no two are equal.
  EXPECT_EQ(std::unique(pictures.begin(), pictures.end()), pictures.end());
}

}  // namespace
