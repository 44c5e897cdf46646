/*
 * Covers the kit's settings asset, the bundle identifier check, the store addresses and the brand
 * data shown in the interface. Settings are read from a JSON resource at first use and then held,
 * so a test writes the resource before it calls a getter. Brand elements take their content from
 * the registered BrandManager when they are enabled, so the manager has to exist and be filled in
 * before an element is switched on. The application identifier belongs to the whole process and is
 * put back after each test.
 */
#include <gtest/gtest.h>

#include "engine/platform/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/audio/BrandManager.h"
#include "game/audio/MVL_Settings.h"
#include "game/audio/SetBrandAccordSettings.h"
#include "tests/game/audio/SoundFixture.h"

using Moravel::DevelopmentKit::Brands;

namespace {

class KitSettingsTest : public SoundFixture {
 protected:
  ~KitSettingsTest() override { engine::Application::Identifier(previousIdentifier); }
  // Read while the fixture is constructed, before a test can change the identifier, so the
  // destructor has the right value to restore.
  std::string previousIdentifier = engine::Application::Identifier();
};

struct AssetCase {
  const char* name;
  const char* text;  // null: no asset at all
  float defaultScale;
  float pausedScale;
  Brands brand;
  int warnings;
};

// Each case starts with no settings loaded, because the sound fixture resets them before and after
// every test.
class KitSettingsAssetTest : public KitSettingsTest,
                             public ::testing::WithParamInterface<AssetCase> {};

TEST_P(KitSettingsAssetTest, LoadsOnceWithDefaultsForAnythingUnusable) {
  const AssetCase& c = GetParam();
  // Must come before the first getter, which loads the asset. With a null text nothing is written,
  // and the getters meet a missing file.
  if (c.text) Resource(MVL_Settings::ResourceName, c.text);
  EXPECT_FLOAT_EQ(MVL_Settings::GetDefaultTimeScale(), c.defaultScale);
  EXPECT_FLOAT_EQ(MVL_Settings::GetPausedTimeScale(), c.pausedScale);
  EXPECT_EQ(MVL_Settings::Instance()->Brand, c.brand);
  // Three calls have gone through the settings by now, yet an unusable asset is reported once,
  // when it is loaded.
  EXPECT_EQ(log.CountLevel(engine::LogLevel::Warning), c.warnings);

  // Held for the rest of the run: a changed file is not read again.
  Resource(MVL_Settings::ResourceName, R"({"PauseTimeScale": 0.5})");
  EXPECT_FLOAT_EQ(MVL_Settings::GetPausedTimeScale(), c.pausedScale);
}

// An unusable asset leaves 1.0, 0.01 and Quelmar in place with a single warning. A field that is
// merely absent is no fault: ByName gives no DefaultTimeScale and keeps 1.0 without a warning,
// while ByValue picks Brisvale with the number 2, raises the default scale to 1.25 and keeps the
// pause scale at 0.01.
INSTANTIATE_TEST_SUITE_P(
    Assets, KitSettingsAssetTest,
    ::testing::Values(AssetCase{"Missing", nullptr, 1.0f, 0.01f, Brands::Quelmar, 1},
                      AssetCase{"NotJson", "{ PauseTimeScale: ", 1.0f, 0.01f, Brands::Quelmar, 1},
                      AssetCase{"WrongType", R"({"PauseTimeScale": "slow", "Brand": 1})", 1.0f,
                                0.01f, Brands::Quelmar, 1},
                      AssetCase{"UnknownBrandName", R"({"Brand": "Nobody"})", 1.0f, 0.01f,
                                Brands::Quelmar, 1},
                      AssetCase{"NotAnObject", "[0.5, 0.02]", 1.0f, 0.01f, Brands::Quelmar, 1},
                      AssetCase{"ByName", R"({"Brand": "Tavistrel", "PauseTimeScale": 0.02})", 1.0f,
                                0.02f, Brands::Tavistrel, 0},
                      AssetCase{"ByValue", R"({"Brand": 2, "DefaultTimeScale": 1.25})", 1.25f,
                                0.01f, Brands::Brisvale, 0}),
    [](const auto& info) { return std::string(info.param.name); });

struct BundleCase {
  Brands brand;
  const char* identifier;
  bool valid;
};

class BundleIdTest : public KitSettingsTest, public ::testing::WithParamInterface<BundleCase> {};

// The message starts out filled, so a valid identifier must actively clear it. The first argument
// has no say in the result, which follows the application's identifier.
TEST_P(BundleIdTest, IdentifierMustContainTheLowerCaseBrand) {
  MVL_Settings::Instance()->Brand = GetParam().brand;
  engine::Application::Identifier(GetParam().identifier);
  EXPECT_EQ(MVL_Settings::IsBundleIDValid(), GetParam().valid);
  std::string message = "left from an earlier check";
  EXPECT_EQ(MVL_Settings::ValidateBundleIdentifier("ignored", message), GetParam().valid);
  EXPECT_EQ(message.empty(), GetParam().valid);
}

// The match is case sensitive, so "com.Quelmar.race" fails for Quelmar. A brand value outside the
// enumeration, such as 7, matches no identifier at all, and an empty identifier fails for a known
// brand too.
INSTANTIATE_TEST_SUITE_P(Brands, BundleIdTest,
                         ::testing::Values(BundleCase{Brands::Quelmar, "com.quelmar.race", true},
                                           BundleCase{Brands::Tavistrel, "com.quelmar.race", false},
                                           BundleCase{Brands::Quelmar, "com.Quelmar.race", false},
                                           BundleCase{Brands::Brisvale, "com.brisvale.x", true},
                                           BundleCase{Brands::Quelmar, "", false},
                                           BundleCase{Brands::Brisvale, "", false},
                                           BundleCase{Brands(7), "com.quelmar.race", false}));

TEST_F(KitSettingsTest, StoreAddresses) {
  // Set before SetRateUsURLs, which builds the address from the current identifier; until that
  // call the address is empty.
  engine::Application::Identifier("com.quelmar.laneshift");
  EXPECT_EQ(MVL_Settings::GetRateUsUrl(), "");
  MVL_Settings::Instance()->SetRateUsURLs();
  EXPECT_EQ(MVL_Settings::GetRateUsUrl(),
            "https://play.google.com/store/apps/details?id=com.quelmar.laneshift");
  EXPECT_FALSE(MVL_Settings::GetMoreGameUrl().empty());
  // A value that names no brand yields an empty name, not a fallback to the default brand.
  MVL_Settings::Instance()->Brand = Brands(9);
  EXPECT_EQ(MVL_Settings::DetermineBrand(), "");
}

TEST_F(KitSettingsTest, ShippedAssetsAreRead) {
  // The fixture pointed the assets path at an empty temporary folder. Going back to the real one
  // and resetting the settings makes the next getter read the shipped files.
  engine::Application::AssetsPath(previousAssets);
  MVL_Settings::ResetForTests();
  EXPECT_FLOAT_EQ(MVL_Settings::GetPausedTimeScale(), 0.01f);
  const GameBrand brand = GameBrand::Load("Brands/Quelmar");
  EXPECT_FALSE(brand.privacyUrl.empty());
  EXPECT_FALSE(brand.PrivacyText.empty());
  EXPECT_EQ(log.CountLevel(engine::LogLevel::Warning), 0);
}

class BrandTest : public KitSettingsTest {
 protected:
  BrandManager& Manager(const std::string& privacy) {
    auto& o = engine::GameObject::Create("BrandManager");
    // The object stays inactive while it is put together, so the manager wakes with its brand
    // already filled in.
    o.SetActive(false);
    auto& m = o.AddComponent<BrandManager>();
    m.MyBrand.privacyUrl = privacy;
    m.MyBrand.PrivacyText = "We care.";
    o.SetActive(true);
    return m;
  }
  // Adds the component to be filled first and sets MyType before activation, because the element
  // applies the brand as it is enabled. Call Manager beforehand, or there is no brand to take
  // from.
  template <class Extra>
  engine::GameObject& Element(AccordType type) {
    auto& o = engine::GameObject::Create("Element");
    o.SetActive(false);
    o.AddComponent<Extra>();
    o.AddComponent<SetBrandAccordSettings>().MyType = type;
    o.SetActive(true);
    return o;
  }
};

TEST_F(BrandTest, FirstManagerStaysRegistered) {
  BrandManager& first = Manager("https://first.example/privacy");
  BrandManager& second = Manager("https://second.example/privacy");
  EXPECT_EQ(BrandManager::Instance(), &first);
  // A second manager is ignored but not destroyed, unlike a second sound controller.
  EXPECT_FALSE(second.GetGameObject().IsDestroyed());
}

TEST_F(BrandTest, PrivacyButtonOpensThePageOnceHoweverOftenEnabled) {
  Manager("https://quelmar.example/privacy");
  engine::GameObject& element = Element<engine::Button>(AccordType::privacyUrl);
  // With the activation inside Element this makes three enables. If each one added a click
  // handler, the single click below would open three pages.
  element.SetActive(false);
  element.SetActive(true);
  element.SetActive(false);
  element.SetActive(true);
  // Counted relative to the list so far, since pages opened earlier in the process may still be on
  // it.
  const std::size_t before = engine::Application::OpenedURLs().size();
  ASSERT_TRUE(element.GetComponent<engine::Button>()->Click());
  ASSERT_EQ(engine::Application::OpenedURLs().size(), before + 1);
  EXPECT_EQ(engine::Application::OpenedURLs().back(), "https://quelmar.example/privacy");
}

TEST_F(BrandTest, LogoElementShowsTheBrandLogo) {
  // The logo is set after the manager has woken but before the element exists, which is early
  // enough because the element reads it on activation.
  Manager("https://quelmar.example/privacy").MyBrand.BrandLogo = "QuelmarLogo";
  auto& logo = Element<engine::Image>(AccordType::Logo);
  EXPECT_EQ(logo.GetComponent<engine::Image>()->Sprite(), "QuelmarLogo");
}

TEST_F(BrandTest, ABrandAssetThatIsNotAnObjectGivesDefaultsWithOneWarning) {
  // The fixture creates just the Moravel/Cranlow folder, so the Brands folder has to be made
  // before the file can be written there.
  engine::MakeDirectories(assets.File("resources/Brands"));
  Resource("Brands/Broken", R"(["https://x.example/privacy"])");
  // Makes sure that the defaults below come from an unusable asset and not from a missing one.
  ASSERT_TRUE(engine::FileExists(assets.File("resources/Brands/Broken.json")));
  const GameBrand brand = GameBrand::Load("Brands/Broken");
  EXPECT_EQ(brand.privacyUrl, "");
  EXPECT_EQ(brand.PackageName, "com.company.productname");
  EXPECT_EQ(log.CountLevel(engine::LogLevel::Warning), 1);
}

TEST_F(BrandTest, TextElementsShowThePrivacyTextAndDefaultsChangeNothing) {
  Manager("https://quelmar.example/privacy");
  auto& privacy = Element<engine::Text>(AccordType::PrivacyText);
  EXPECT_EQ(privacy.GetComponent<engine::Text>()->GetText(), "We care.");
  auto& other = engine::GameObject::Create("Other");
  other.SetActive(false);
  other.AddComponent<engine::Text>("keep");
  // MyType is left at its default here, which must not overwrite the text already in place.
  other.AddComponent<SetBrandAccordSettings>();
  other.SetActive(true);
  EXPECT_EQ(other.GetComponent<engine::Text>()->GetText(), "keep");
}

}  // namespace
