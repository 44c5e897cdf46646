/*
 * Checks how coin texts follow the balance. A text prepared with CountCoinsOn runs towards a new
 * balance in about a second, and one that cannot count takes it at once. The tests sample the text
 * frame by frame and look at the sequence of numbers. The last one goes through the shop
 * controller and the display lists, so a deduction has to travel from the save record to the
 * texts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "game/menus/CoinDisplays.h"
#include "game/menus/InAppControllerObject.h"
#include "game/menus/MVL_InAppController.h"
#include "game/menus/NumberCounterSystem.h"
#include "game/menus/UpdateCoinEveryWhere.h"
#include "tests/game/menus/EconomyFixture.h"

namespace {

class CoinDisplaysTest : public economy_testing::EconomyTest {
 protected:
  engine::Text& CountedText(const std::string& shown) {
    auto& text = engine::GameObject::Create("CountedCoins").AddComponent<engine::Text>(shown);
    menus::CountCoinsOn(text);
    Step(1);
    return text;
  }
  // Every value the text shows, frame by frame, for the given simulated time.
  std::vector<int> Watch(const engine::Text& text, float seconds) {
    std::vector<int> shown{std::stoi(text.GetText())};
    for (int frame = 0; frame < int(seconds * 60); ++frame) {
      Step(1);
      const int now = std::stoi(text.GetText());
      if (now != shown.back()) shown.push_back(now);
    }
    return shown;
  }
};

struct CountCase {
  const char* name;
  int from, to;
};

class CoinCountTest : public CoinDisplaysTest, public ::testing::WithParamInterface<CountCase> {};

// About a second for any amount, moving one way only, ending exactly on the balance.
TEST_P(CoinCountTest, CountsFromTheShownNumberToTheBalanceInAboutASecond) {
  const CountCase& c = GetParam();
  engine::Text& text = CountedText(std::to_string(c.from));
  menus::ShowCoins(text, c.to);
  const std::vector<int> shown = Watch(text, 1.1f);
  EXPECT_EQ(shown.back(), c.to);
  // Guards against a jump straight to the end. Small amounts cannot give 8 different numbers, so 0
  // to 7 has to show at least 7, while 5 to 5005 has to show at least 8.
  EXPECT_GE(shown.size(), std::size_t(std::min(std::abs(c.to - c.from), 8)));
  // Repeats are already gone, so each pair differs and has to differ in the direction of the
  // balance.
  for (std::size_t i = 1; i < shown.size(); ++i)
    EXPECT_EQ(shown[i] > shown[i - 1], c.to > c.from) << "step " << i;
}

INSTANTIATE_TEST_SUITE_P(Cases, CoinCountTest,
                         ::testing::Values(CountCase{"CoinPack", 5, 5005},
                                           CountCase{"Spend", 5005, 2505},
                                           CountCase{"FewCoins", 0, 7},
                                           CountCase{"Vault", 100, 150100}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CoinDisplaysTest, TextsThatCannotCountTakeTheBalanceAtOnce) {
  auto& plain = engine::GameObject::Create("Plain").AddComponent<engine::Text>("10");
  engine::Text& unset = CountedText("");
  engine::Text& hidden = CountedText("10");
  hidden.GetGameObject().SetActive(false);
  // Each lacks something a count needs: the first was never prepared for counting, the second
  // shows no number to start from, and the third is inactive. No frame runs before the check.
  for (engine::Text* text : {&plain, &unset, &hidden}) {
    menus::ShowCoins(*text, 5010);
    EXPECT_EQ(text->GetText(), "5010");
  }
}

TEST_F(CoinDisplaysTest, ANewBalanceDuringACountCarriesOnFromTheNumberShown) {
  engine::Text& text = CountedText("0");
  menus::ShowCoins(text, 3000);
  StepSeconds(0.5f);
  const int halfWay = std::stoi(text.GetText());
  ASSERT_GT(halfWay, 0);
  ASSERT_LT(halfWay, 3000);
  menus::ShowCoins(text, halfWay);  // the balance lands where the count stands
  const std::vector<int> shown = Watch(text, 1.1f);
  // A single entry means the text never moved: the old run to 3000 has to stop as well.
  EXPECT_EQ(shown, std::vector<int>{halfWay});
  menus::ShowCoins(text, 500);
  const std::vector<int> down = Watch(text, 1.1f);
  // One step of a second's count below where it stood, not from the count's old start.
  EXPECT_LT(down.front(), halfWay);
  // Read before any further frame. From 1500 down to 500 this allows a first step of 1000 / 30 =
  // 33, about two frames' worth, plus one for rounding.
  EXPECT_GE(down.front(), halfWay - (halfWay - 500) / 30 - 1);
  EXPECT_EQ(down.back(), 500);
}

TEST_F(CoinDisplaysTest, SpendingCountsTheDisplayListDownAndRefreshReachesEveryList) {
  Save().Coins = 900;
  engine::Text& text = CountedText("");
  auto& lists = engine::GameObject::Create("Lists");
  auto& counted = lists.AddComponent<UpdateCoinEveryWhere>();
  counted.Coins.push_back(&text);
  auto& other = engine::GameObject::Create("Other").AddComponent<UpdateCoinEveryWhere>();
  auto& plain = engine::GameObject::Create("PlainCoins").AddComponent<engine::Text>();
  other.Coins.push_back(&plain);
  MVL_InAppController* controller = CreateInAppControllerObject();
  Step(1);
  EXPECT_EQ(text.GetText(), "900");  // the first showing sets the balance
  controller->DeductCurrency(400, true);
  // This text was never prepared for counting, so it shows 900 - 400 at once, while the counted
  // one needs the time given below.
  EXPECT_EQ(plain.GetText(), "500");
  const std::vector<int> shown = Watch(text, 1.1f);
  EXPECT_GT(shown.size(), 2u);
  EXPECT_EQ(shown.back(), 500);
  // Written straight into the record, without the controller, so the refresh is what brings both
  // lists to the new balance.
  Save().Coins = 1500;
  menus::RefreshCoinDisplays();
  StepSeconds(1.1f);
  EXPECT_EQ(plain.GetText(), "1500");
  EXPECT_EQ(text.GetText(), "1500");
}

}  // namespace
