/*
 * Checks that coin displays follow the balance through the OnItemPurchased event of GameManager. A
 * deduction rewrites all texts of a display within the same call, while an added amount shows only
 * after UpdateCoins. The second test checks that a display's subscription ends with its scene.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneManager.h"
#include "game/menus/InAppControllerObject.h"
#include "game/menus/MVL_InAppController.h"
#include "game/menus/UpdateCoinEveryWhere.h"
#include "tests/game/menus/EconomyFixture.h"

namespace {

class UpdateCoinEveryWhereTest : public economy_testing::EconomyTest {
 protected:
  UpdateCoinEveryWhere& Display(const std::string& name, int texts) {
    auto& o = engine::GameObject::Create(name);
    auto& display = o.AddComponent<UpdateCoinEveryWhere>();
    // The texts are attached after the component is added, so a display must be complete before
    // the first Step writes the balance into it.
    for (int i = 0; i < texts; ++i)
      display.Coins.push_back(
          &engine::GameObject::Create(name + std::to_string(i), &o).AddComponent<engine::Text>());
    return display;
  }
};

TEST_F(UpdateCoinEveryWhereTest, SpendingUpdatesEveryTextAtOnce) {
  Save().Coins = 900;
  UpdateCoinEveryWhere& display = Display("Coins", 3);
  auto* controller = CreateInAppControllerObject();
  Step(1);
  EXPECT_EQ(display.Coins[2]->GetText(), "900");
  controller->DeductCurrency(250, true);
  for (const auto& t : display.Coins) EXPECT_EQ(t->GetText(), "650");
  controller->AddCurrecny(100, true);  // no event: the texts stay until someone refreshes
  EXPECT_EQ(display.Coins[0]->GetText(), "650");
  display.UpdateCoins();
  EXPECT_EQ(display.Coins[0]->GetText(), "750");
}

TEST_F(UpdateCoinEveryWhereTest, ADisplayOfAnUnloadedSceneIsNoLongerCalled) {
  engine::SceneManager::Register("CoinsHere", [this](engine::Scene&) { Display("Here", 1); });
  engine::SceneManager::Register("CoinsElsewhere", [](engine::Scene&) {});
  engine::SceneManager::LoadScene("CoinsHere");
  Step(2);
  auto& event = GameManager::Instance()->OnItemPurchased;
  EXPECT_EQ(event.SubscriberCount(), 1u);
  engine::SceneManager::LoadScene("CoinsElsewhere");
  Step(2);
  EXPECT_FALSE(event.HasSubscribers());
  // Raising the event with no subscriber left must do nothing; a leftover subscription would call
  // into a destroyed display here.
  event.Raise();
}

}  // namespace
