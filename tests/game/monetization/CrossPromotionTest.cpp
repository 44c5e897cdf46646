/*
 * Checks the promotion holder, which places one rotating icon per slot from a catalogue of games,
 * and the parser that reads such a catalogue from JSON. Most tests build the holder from generated
 * games and step time to make the slots turn. Others change the purchased ad removal or the master
 * switch and expect the holder to hide itself. The parser tests hold to one rule: bad input costs
 * the entry or the whole catalogue, with a single warning and no failure.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/platform/Application.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UISystem.h"
#include "game/core/SaveData.h"
#include "game/monetization/CrossPromotionCatalogue.h"
#include "game/monetization/CrossPromotionObject.h"
#include "game/monetization/Services.h"
#include "tests/game/monetization/MonetizationTestSupport.h"

namespace {

class CrossPromotionTest : public monetization_testing::MonetizationTest {
 protected:
  // Name, page and icon share the same number, which lets a test work out the expected page from
  // the sprite it sees.
  static CrossPromotionCatalogue Games(int count) {
    CrossPromotionCatalogue catalogue;
    for (int i = 0; i < count; ++i)
      catalogue.games.push_back({"Game" + std::to_string(i), "https://store/" + std::to_string(i),
                                 "icon" + std::to_string(i)});
    return catalogue;
  }
  engine::GameObject& Build(const CrossPromotionCatalogue& catalogue, int slots) {
    auto& canvas = engine::GameObject::Create("PromoCanvas");
    canvas.AddComponent<engine::Canvas>();
    std::vector<PromoSlot> places;
    // Slots are 200 wide and 400 apart, at x = -600, -200 and so on, so they do not overlap and a
    // click hits only one.
    for (int i = 0; i < slots; ++i) places.push_back({{-600.0f + 400 * float(i), 0}, {200, 200}});
    return CreateCrossPromotion(canvas, catalogue, places);
  }
  static std::string Shown(engine::GameObject& holder, int slot) {
    engine::GameObject* element = holder.FindChild("CrossPromo" + std::to_string(slot));
    return element ? element->GetComponent<engine::Image>()->Sprite() : "<none>";
  }
};

// Four games over four turns leave no room for repeats: each slot has to show a different game
// every turn to collect 4 names, and the two slots must differ in each turn.
TEST_F(CrossPromotionTest, SlotsRotateThroughEveryGameAndNeverShowTheSameOneAtOnce) {
  engine::GameObject& holder = Build(Games(4), 2);
  Step(1);
  std::set<std::string> seen[2];
  for (int turn = 0; turn < 4; ++turn) {
    EXPECT_NE(Shown(holder, 0), Shown(holder, 1)) << "turn " << turn;
    for (int slot = 0; slot < 2; ++slot) seen[slot].insert(Shown(holder, slot));
    StepSeconds(3);
  }
  EXPECT_EQ(seen[0].size(), 4u);
  EXPECT_EQ(seen[1].size(), 4u);
}

TEST_F(CrossPromotionTest, PressingAnIconOpensTheStorePageOfTheGameItShows) {
  engine::GameObject& holder = Build(Games(3), 2);
  Step(1);
  // One turn passes first, so the page has to follow the icon shown now and not the one the slot
  // started with.
  StepSeconds(3);
  const std::string shown = Shown(holder, 1);
  ASSERT_TRUE(engine::UISystem::Get().ClickNamed("CrossPromo1"));
  Step(1);
  // Dropping the four letters of "icon" leaves the number: "icon2" must open page 2.
  EXPECT_EQ(engine::Application::OpenedURLs().back(), "https://store/" + shown.substr(4));
}

// The number of elements is capped by the number of games, since a second slot could only repeat
// the first. An empty catalogue still gives a holder, but one without children.
TEST_F(CrossPromotionTest, NoMoreSlotsThanGames) {
  engine::GameObject& holder = Build(Games(1), 2);
  Step(1);
  EXPECT_EQ(Shown(holder, 0), "icon0");
  EXPECT_EQ(holder.FindChild("CrossPromo1"), nullptr);
  EXPECT_EQ(Build(Games(0), 2).GetTransform().Children().size(), 0u);
}

TEST_F(CrossPromotionTest, HiddenWithTheOtherAds) {
  SaveData::Instance(SaveData{});
  engine::GameObject& holder = Build(Games(2), 2);
  Step(2);
  ASSERT_TRUE(holder.ActiveSelf());
  SaveData::Instance()->RemoveAds = true;  // a removal bought while the menu shows
  Step(1);
  EXPECT_FALSE(holder.ActiveSelf());

  engine::Prefs::SetInt("HideAllAds", 1);
  RemoteConfig({{"HideAllAds", true}});
  Moravel::Monetization::CreateServices();
  // Ad removal is taken back so that only the master switch can be what hides the second holder.
  SaveData::Instance()->RemoveAds = false;
  Step(1);
  engine::GameObject& later = Build(Games(2), 2);
  Step(1);
  EXPECT_FALSE(later.ActiveSelf());
}

// The entry without a page and the bare number 7 are dropped, while B stays despite its unusable
// colors. Icons are numbered by position among the games kept, so B, fourth in the input, gets
// "promo_icon_1". The whole input causes one warning, not one per problem.
TEST_F(CrossPromotionTest, CatalogueKeepsUsableGamesAndPaintsEachUnderItsOwnName) {
  const CrossPromotionCatalogue catalogue = CrossPromotionCatalogue::Parse(
      R"({"refreshInterval": 5, "games": [
          {"name": "A", "storeUrl": "https://a", "colors": [[1, 0, 0], [0, 0, 1]]},
          {"name": "No page"}, 7,
          {"name": "B", "storeUrl": "https://b", "colors": "red"}]})",
      "test");
  ASSERT_EQ(catalogue.games.size(), 2u);
  EXPECT_FLOAT_EQ(catalogue.refreshInterval, 5);
  EXPECT_EQ(catalogue.games[0].icon, "promo_icon_0");
  EXPECT_EQ(catalogue.games[1].icon, "promo_icon_1");
  EXPECT_FLOAT_EQ(catalogue.games[0].secondary.b, 1);
  EXPECT_EQ(catalogue.games[1].storeUrl, "https://b");
  EXPECT_EQ(log.CountLevel(engine::LogLevel::Warning), 1);
}

TEST_F(CrossPromotionTest, AnUnusableCataloguePromotesNothingWithOneWarning) {
  for (const char* bad : {"", "not json", "[]", R"({"games": {}})", R"({"refreshInterval": 3})"}) {
    // Cleared for each input, so the count of 1 applies to every bad catalogue separately.
    log.Clear();
    EXPECT_TRUE(CrossPromotionCatalogue::Parse(bad, "test").games.empty()) << bad;
    EXPECT_EQ(log.CountLevel(engine::LogLevel::Warning), 1) << bad;
  }
  log.Clear();
  EXPECT_TRUE(CrossPromotionCatalogue::Load().games.empty());  // the test assets have none
  EXPECT_EQ(log.CountLevel(engine::LogLevel::Warning), 1);
}

TEST_F(CrossPromotionTest, TheShippedCatalogueParsesWithoutComplaint) {
  // Switches back from the test assets to the path that was set before them, so that Load finds
  // the real catalogue.
  engine::Application::AssetsPath(previousAssets);
  EXPECT_GE(CrossPromotionCatalogue::Load().games.size(), 2u);
  EXPECT_EQ(log.CountLevel(engine::LogLevel::Warning), 0);
}

}  // namespace
