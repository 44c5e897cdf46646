/*
 * Drives the store from a button press to the reported outcome, with a catalogue and settings
 * written to a temporary assets folder. A press opens a confirmation sheet, a choice on the sheet
 * settles the purchase, and the listeners hear of it only after the next Step. The fixture gathers
 * those reports in one list, which most checks read. Files changed by a test count only after
 * StoreService::Reload. Other tests cover receipts on disk, restoring, direct purchases and how
 * the catalogue treats bad entries.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/platform/Application.h"
#include "engine/platform/FileSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "packages/iap/ConfirmationSheet.h"
#include "packages/iap/PurchaseButton.h"
#include "packages/iap/ReceiptStore.h"
#include "packages/iap/StoreService.h"
#include "tests/support/TestEngine.h"

using namespace packages::iap;

namespace {

// Two non-consumables are needed so that one can be made to fail while the other still sells.
constexpr const char* kCatalogue = R"({"products": [
  {"id": "coins.small", "kind": "consumable", "price": "$0.99", "title": "Pile of Coins",
   "amount": 5000},
  {"id": "car.red", "kind": "non-consumable", "price": "$1.99", "title": "Red Car"},
  {"id": "track.two", "kind": "non-consumable", "price": "$0.99", "title": "Track Two"}]})";

// One report from either listener: an empty failure means that the purchase completed.
struct Outcome {
  std::string product;
  std::optional<PurchaseFailureReason> failure;
};

class StoreTest : public testing_support::EngineTest {
 protected:
  // The old path is saved in the initialiser list, before the body points the engine at the
  // temporary folder. Both files are written before the closing Settings call reloads the service,
  // so each test starts from this catalogue and empty settings.
  StoreTest() : previousAssets(engine::Application::AssetsPath()) {
    engine::Application::AssetsPath(assets.Path());
    engine::MakeDirectories(assets.File("catalogue"));
    engine::MakeDirectories(assets.File("resources"));
    engine::WriteFileAtomic(assets.File("catalogue/products.json"), kCatalogue);
    Settings(R"({})");
  }
  // The assets path is shared by the whole process, so leaving it on the temporary folder would
  // mislead the tests that run afterwards.
  ~StoreTest() override { engine::Application::AssetsPath(previousAssets); }

  // Writing and reloading belong together: without the Reload the service would not be told of the
  // new text.
  void Settings(const std::string& json) {
    engine::WriteFileAtomic(assets.File("resources/IAPSettings.json"), json);
    StoreService::Reload();
  }

  // Both listeners append to outcomes, so a completed purchase and a failed one land in the same
  // list in the order they are reported. They capture the fixture, which has to be alive whenever
  // the button reports.
  PurchaseButton& MakeButton(const std::string& productId) {
    auto& object = engine::GameObject::Create("RealButton");
    object.AddComponent<engine::Button>();
    auto& purchase = object.AddComponent<PurchaseButton>();
    purchase.ProductId(productId);
    purchase.OnPurchaseComplete().AddListener([this](const Product& p) {
      outcomes.push_back({p.id, std::nullopt});
    });
    purchase.OnPurchaseFailed().AddListener([this](const Product& p, PurchaseFailureReason r) {
      outcomes.push_back({p.id, r});
    });
    return purchase;
  }

  // Presses the button, then picks on the sheet; the outcome must wait for the next frame.
  void PressAndChoose(PurchaseButton& button, const char* choice) {
    // A failed ASSERT leaves only this helper. The calling test runs on, so it still has to check
    // the outcome itself.
    ASSERT_TRUE(button.GetComponent<engine::Button>()->Click());
    engine::Button* pick = engine::UISystem::Get().FindButton(choice);
    ASSERT_TRUE(pick) << "no sheet with " << choice;
    ASSERT_TRUE(pick->Click());
    // This also makes an empty list a precondition, which is why a test that buys twice clears
    // outcomes in between.
    EXPECT_TRUE(outcomes.empty()) << "reported inside the click";
    Step();
  }

  // A missing object or one without a Text gives an empty string, so a wrong name fails the
  // comparison instead of dereferencing null.
  static std::string SheetText(const char* name) {
    engine::GameObject* o = engine::GameObject::Find(name);
    return o && o->GetComponent<engine::Text>() ? o->GetComponent<engine::Text>()->GetText() : "";
  }

  std::string previousAssets;
  testing_support::TempFolder assets;
  std::vector<Outcome> outcomes;
};

TEST_F(StoreTest, SheetShowsTheProductAndBuyCompletesNextFrame) {
  PurchaseButton& button = MakeButton("coins.small");
  ASSERT_TRUE(button.GetComponent<engine::Button>()->Click());
  ASSERT_TRUE(button.SheetOpen());
  EXPECT_EQ(SheetText("StoreProductTitle"), "Pile of Coins");
  EXPECT_EQ(SheetText("StorePrice"), "$0.99");
  button.GetComponent<engine::Button>()->Click();  // a second press while the sheet shows

  ASSERT_TRUE(engine::UISystem::Get().FindButton("StoreBuyBtn")->Click());
  EXPECT_TRUE(outcomes.empty());
  Step();
  // One entry although the button was pressed twice: the press made while the sheet was showing
  // must not start a second purchase.
  ASSERT_EQ(outcomes.size(), 1u);
  EXPECT_EQ(outcomes[0].product, "coins.small");
  EXPECT_FALSE(outcomes[0].failure);
  EXPECT_FALSE(engine::GameObject::Find("StoreSheet"));
  Step(3);
  EXPECT_EQ(outcomes.size(), 1u) << "reported once";
  EXPECT_FALSE(StoreService::Owns("coins.small")) << "consumables are not remembered";
}

TEST_F(StoreTest, CancelReportsUserCancelledAndBuysNothing) {
  PurchaseButton& button = MakeButton("car.red");
  PressAndChoose(button, "StoreCancelBtn");
  ASSERT_EQ(outcomes.size(), 1u);
  // An empty optional never equals a reason, so this fails too if the purchase went through.
  EXPECT_EQ(outcomes[0].failure, PurchaseFailureReason::UserCancelled);
  EXPECT_FALSE(StoreService::Owns("car.red"));
  // The receipts file must not even be created when nothing was bought.
  EXPECT_FALSE(engine::FileExists(ReceiptStore::FilePath()));
}

struct FailureCase {
  const char* name;
  const char* settings;
  const char* product;
  PurchaseFailureReason reason;
};

class StoreFailureTest : public StoreTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(StoreFailureTest, SettingsOrCatalogueMakeThePurchaseFail) {
  Settings(GetParam().settings);
  PurchaseButton& button = MakeButton(GetParam().product);
  ASSERT_TRUE(button.GetComponent<engine::Button>()->Click());
  // The test does not insist on a sheet. If there is a Buy button it is pressed, and if not, the
  // first press alone has to lead to the failure.
  if (engine::Button* buy = engine::UISystem::Get().FindButton("StoreBuyBtn")) buy->Click();
  EXPECT_TRUE(outcomes.empty());
  Step();
  ASSERT_EQ(outcomes.size(), 1u);
  // The report names the product even for car.ghost, which the catalogue does not hold.
  EXPECT_EQ(outcomes[0].product, GetParam().product);
  EXPECT_EQ(outcomes[0].failure, GetParam().reason);
  EXPECT_FALSE(StoreService::Owns(GetParam().product));
}

// With failAll and no reason the result is PaymentDeclined. A reason name that is not recognised,
// such as Gremlins, still fails the purchase but reports Unknown.
INSTANTIATE_TEST_SUITE_P(
    Reasons, StoreFailureTest,
    ::testing::Values(FailureCase{"FailAllDefault", R"({"failAll": true})", "car.red",
                                  PurchaseFailureReason::PaymentDeclined},
                      FailureCase{"FailAllReason",
                                  R"({"failAll": true, "failAllReason": "SignatureInvalid"})",
                                  "coins.small", PurchaseFailureReason::SignatureInvalid},
                      FailureCase{"PerProduct",
                                  R"({"failures": {"track.two": "PurchasingUnavailable"}})",
                                  "track.two", PurchaseFailureReason::PurchasingUnavailable},
                      FailureCase{"UnknownReasonName", R"({"failures": {"car.red": "Gremlins"}})",
                                  "car.red", PurchaseFailureReason::Unknown},
                      FailureCase{"NotInCatalogue", R"({})", "car.ghost",
                                  PurchaseFailureReason::ProductUnavailable}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StoreTest, OtherProductsStillSellWhenOneFails) {
  // Only track.two is set to fail, so car.red completing shows that the failures table is applied
  // per product.
  Settings(R"({"failures": {"track.two": "PaymentDeclined"}})");
  PurchaseButton& button = MakeButton("car.red");
  PressAndChoose(button, "StoreBuyBtn");
  ASSERT_EQ(outcomes.size(), 1u);
  EXPECT_FALSE(outcomes[0].failure);
}

TEST_F(StoreTest, NonConsumableIsRestoredAfterTheProgressIsWiped) {
  PurchaseButton& button = MakeButton("car.red");
  PressAndChoose(button, "StoreBuyBtn");
  ASSERT_TRUE(StoreService::Owns("car.red"));
  // Reading the raw JSON pins down the file's layout as well, which a check through the store
  // alone would not.
  auto text = engine::ReadFile(ReceiptStore::FilePath());
  ASSERT_TRUE(text);
  EXPECT_EQ(nlohmann::json::parse(*text)["receipts"][0]["productId"], "car.red");

  // The game's progress goes (a reinstall); the store's memory stays.
  engine::RemoveFile(data.File("SavedGame.json"));
  StoreService::Reload();
  std::vector<std::string> restored;
  // Subscribed after the purchase has been reported and before the restore, so the list holds just
  // what RestorePurchases brings back.
  StoreService::SubscribePurchaseCompleted([&](const Product& p) { restored.push_back(p.id); });
  StoreService::RestorePurchases();
  // A restore keeps the same rule as a purchase: nothing is reported inside the call.
  EXPECT_TRUE(restored.empty());
  Step();
  EXPECT_EQ(restored, std::vector<std::string>{"car.red"});

  // Buying it again completes without a second receipt.
  outcomes.clear();
  PressAndChoose(button, "StoreBuyBtn");
  ASSERT_EQ(outcomes.size(), 1u);
  EXPECT_FALSE(outcomes[0].failure);
  EXPECT_EQ(nlohmann::json::parse(*engine::ReadFile(ReceiptStore::FilePath()))["receipts"].size(),
            1u);
}

TEST_F(StoreTest, BuyReportsOnTheNextFrameOnlyAndRefusesAPurchaseWhilePending) {
  std::vector<Outcome> direct;
  // Each call passes only the callback it expects. If the coins failed or the car sold, the entry
  // would be missing and the size check below would stop the test.
  StoreService::Buy("coins.small", [&](const Product& p) { direct.push_back({p.id, {}}); });
  // No frame has passed since the first Buy, so that purchase is still pending and this one is
  // refused. The refusal waits for the next frame as well.
  StoreService::Buy("car.red", {}, [&](const Product& p, PurchaseFailureReason r) {
    direct.push_back({p.id, r});
  });
  EXPECT_TRUE(direct.empty());
  EXPECT_TRUE(StoreService::PurchasePending());
  Step();
  ASSERT_EQ(direct.size(), 2u);
  // The reports arrive in the order of the calls, the completed purchase before the refused one.
  EXPECT_EQ(direct[0].product, "coins.small");
  EXPECT_FALSE(direct[0].failure);
  EXPECT_EQ(direct[1].failure, PurchaseFailureReason::ExistingPurchasePending);
  EXPECT_FALSE(StoreService::PurchasePending());
  EXPECT_FALSE(StoreService::Owns("car.red"));
}

// The purchase window clears every click listener of its real-money button when it closes.
TEST_F(StoreTest, PressStillBuysAfterTheButtonsListenersWereCleared) {
  PurchaseButton& button = MakeButton("coins.small");
  // With the click listeners gone, the press must reach the purchase by a way that does not depend
  // on them.
  button.GetComponent<engine::Button>()->OnClick().RemoveAllListeners();
  Step();
  PressAndChoose(button, "StoreBuyBtn");
  ASSERT_EQ(outcomes.size(), 1u);
  EXPECT_FALSE(outcomes[0].failure);
}

TEST_F(StoreTest, SheetBlocksWhatLiesBeneathAndDrawsOnTop) {
  MakeButton("coins.small").GetComponent<engine::Button>()->Click();
  const auto hit = engine::UISystem::Get().HitTest({10, 10});  // a screen corner
  ASSERT_TRUE(hit.target);
  EXPECT_EQ(hit.target->Name(), "StoreBackdrop");
  // This relies on the sheet's canvas being the last in the list.
  EXPECT_EQ(engine::UISystem::Get().Canvases().back()->SortingOrder(),
            ConfirmationSheet::SortingOrder);
}

TEST_F(StoreTest, MalformedCatalogueSellsNothingWithOneWarning) {
  // Valid JSON of the wrong shape: a number stands where the list belongs.
  engine::WriteFileAtomic(assets.File("catalogue/products.json"), R"({"products": 3})");
  // Clears what the fixture's own loading may have logged, so the count below belongs to this
  // Reload alone.
  log.Clear();
  StoreService::Reload();
  EXPECT_TRUE(StoreService::Catalogue().Products().empty());
  EXPECT_EQ(log.CountLevel(engine::LogLevel::Warning), 1);
}

TEST_F(StoreTest, CatalogueSkipsUnusableEntries) {
  const auto catalogue = ProductCatalogue::Parse(
      R"({"products": [{"id": "a", "kind": "consumable"}, {"id": "a", "kind": "consumable"},
                       {"kind": "consumable"}, {"id": "b", "kind": "subscription"}, 7,
                       {"id": "c", "kind": "non-consumable", "price": 5}]})",
      "test");
  // The repeated "a", the entry without an id, the subscription and the bare 7 are dropped, which
  // leaves the first "a" and "c". The numeric price of "c" becomes empty text and does not cost
  // the entry its place.
  ASSERT_EQ(catalogue.Products().size(), 2u);
  EXPECT_EQ(catalogue.Products()[1].id, "c");
  EXPECT_EQ(catalogue.Products()[1].price, "");
  // Four entries were dropped, yet the whole parse may warn only once.
  EXPECT_EQ(log.CountLevel(engine::LogLevel::Warning), 1);
}

TEST_F(StoreTest, ShippedCatalogueSellsEveryKindOfProduct) {
  // Goes back to the path that was in force before the fixture changed it, so the real catalogue
  // is read.
  engine::Application::AssetsPath(previousAssets);
  StoreService::Reload();
  EXPECT_EQ(log.CountLevel(engine::LogLevel::Warning), 0);
  for (const char* id :
       {"com.nbx.duelrun.coins.small", "com.nbx.duelrun.removeads", "com.nbx.duelrun.unlockallcars",
        "com.nbx.duelrun.unlockalllevels", "com.nbx.duelrun.unlockeverything",
        "com.nbx.duelrun.car1", "com.nbx.duelrun.level1"}) {
    const Product* p = StoreService::FindProduct(id);
    ASSERT_TRUE(p) << id;
    EXPECT_FALSE(p->price.empty()) << id;
    // Compares two truths, so it fails both when a coin pack is not consumable and when any other
    // listed product is.
    EXPECT_EQ(p->kind == ProductKind::Consumable,
              std::string(id).find("coins") != std::string::npos)
        << id;
  }
}

}  // namespace
