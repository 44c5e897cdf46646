/*
 * Follows a price from the store's product list to the purchase window, then checks the shipped
 * JSON catalogues against one another. ParseStorePrice turns price text into an optional amount,
 * RealPriceOf finds the amount for a product id, and the window prints it. Cars, tracks and levels
 * may hold a product id but no price of their own, which leaves the product list as the single
 * source.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "engine/platform/Application.h"
#include "engine/platform/FileSystem.h"
#include "game/menus/InAppControllerObject.h"
#include "game/menus/MVL_InAppController.h"
#include "game/menus/StorePrices.h"
#include "tests/game/menus/EconomyFixture.h"

namespace {

using Moravel::DevelopmentKit::Scenes;

class StorePricesTest : public economy_testing::EconomyTest {
 protected:
  // Reads from the saved asset path, not the fixture's temporary one. A file that cannot be read
  // becomes an empty object and fails the later checks, while malformed JSON throws from the
  // parser.
  nlohmann::json Shipped(const std::string& name) {
    const std::string path = engine::JoinPath(previousAssets, "catalogue/" + name);
    return nlohmann::json::parse(engine::ReadFile(path).value_or("{}"));
  }
};

TEST_F(StorePricesTest, AStorePriceTextReadsAsItsAmount) {
  // The currency sign may stand before or after the number. Text without digits must give no
  // amount at all, not 0, so an unreadable price is not taken for a free item.
  struct Case {
    const char* shown;
    std::optional<float> amount;
  } cases[] = {{"$1.99", 1.99f}, {"0.99 €", 0.99f}, {"$3", 3.0f}, {"US$ 12.50", 12.5f},
               {"free", {}},     {"", {}},          {"$", {}},    {"$.", {}}};
  for (const Case& c : cases) {
    const std::optional<float> amount = menus::ParseStorePrice(c.shown);
    // Presence has to agree first, because the next line dereferences both optionals.
    ASSERT_EQ(amount.has_value(), c.amount.has_value()) << c.shown;
    if (amount) EXPECT_FLOAT_EQ(*amount, *c.amount) << c.shown;
  }
}

TEST_F(StorePricesTest, TheWindowShowsWhatTheStoreCharges) {
  MVL_InAppController* window = CreateInAppControllerObject();
  Step(1);
  Records(2, 2);
  window->PurchaseOrUnlockItem(1, Scenes::PlayerSelection, 100, menus::RealPriceOf("car.red"), 3, 0,
                               "car.red");
  EXPECT_EQ(window->RealPrice->GetText(), "1.99$");
  EXPECT_EQ(log.CountLevel(engine::LogLevel::Warning), 0);
  // An id the store does not sell gives 0 and one warning; the known product above gave none.
  EXPECT_FLOAT_EQ(menus::RealPriceOf("not.sold"), 0);
  EXPECT_EQ(log.CountLevel(engine::LogLevel::Warning), 1);
}

// Cars, tracks and levels name their store product and nothing more: every one is sold, its
// title is the name the player reads, and track N is the same product as level N.
TEST_F(StorePricesTest, TheShippedCataloguesReferToTheStoresProducts) {
  const nlohmann::json products = Shipped("products.json")["products"];
  // An unknown id is recorded as a failure but still yields an empty object, so the loops go on
  // and report further mismatches.
  auto product = [&](const std::string& id) {
    for (const auto& p : products)
      if (p["id"] == id) return p;
    ADD_FAILURE() << "the store does not sell " << id;
    return nlohmann::json::object();
  };
  const nlohmann::json cars = Shipped("cars.json")["cars"];
  const nlohmann::json tracks = Shipped("tracks.json")["tracks"];
  const nlohmann::json levels = Shipped("levels.json")["levels"];
  ASSERT_GE(cars.size(), 3u);
  ASSERT_GE(levels.size(), tracks.size());
  for (const auto& car : cars) {
    EXPECT_FALSE(car.contains("realPrice")) << car["name"];
    EXPECT_EQ(product(car["productId"]).value("title", ""), car["name"]);
  }
  for (std::size_t n = 0; n < levels.size(); ++n) {
    const nlohmann::json& level = levels[n];
    EXPECT_FALSE(level.contains("realPrice")) << n;
    const nlohmann::json sold = product(level["productId"]);
    EXPECT_TRUE(menus::ParseStorePrice(sold.value("price", ""))) << n;
    // There may be more levels than tracks, so tracks is indexed only within its own size. Levels
    // beyond it are checked for their product and price alone.
    if (n < tracks.size()) {
      EXPECT_FALSE(tracks[n].contains("realPrice")) << n;
      EXPECT_EQ(tracks[n]["productId"], level["productId"]) << n;
      EXPECT_EQ(sold.value("title", ""), tracks[n]["name"]) << n;
    }
  }
}

}  // namespace
