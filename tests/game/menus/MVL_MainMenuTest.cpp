/*
 * Exercises the main menu panel inside the panel switcher, from its overlays and web pages to free
 * coins and interstitials. Menu() builds the wired panel, and a test prepares the save record,
 * brand, sound or ad networks before calling it, so that the menu finds them when it is shown.
 * Free coins arrive through a callback in the shared ad hooks: it adds to the balance, saves it
 * and refreshes the registered coin texts. That callback must not outlive the menu.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/Application.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/Prefs.h"
#include "game/audio/BrandManager.h"
#include "game/audio/MVL_SFXController.h"
#include "game/audio/SoundControllerObject.h"
#include "game/menus/CoinDisplays.h"
#include "game/menus/InAppControllerObject.h"
#include "game/menus/MVL_InAppController.h"
#include "game/menus/MVL_MainMenu.h"
#include "game/menus/UpdateCoinEveryWhere.h"
#include "game/monetization/AdManager.h"
#include "game/monetization/AdManagerHooks.h"
#include "tests/game/menus/MenuFixture.h"

namespace {

// Adds a builder for a menu whose overlay slots are filled, on top of the shared menu fixture.
class MainMenuTest : public menu_testing::MenuTest {
 protected:
  MVL_MainMenu& Menu() {
    InterfaceController& panels = Panels();
    engine::GameObject& panel = *panels.MainMenu;
    // The panel stays off while the component is added and its slots are filled. Switching it on
    // at the end then shows a fully wired menu, which is the moment the tests are about.
    panel.SetActive(false);
    auto& menu = panel.AddComponent<MVL_MainMenu>();
    // Each pair ties the address of a slot to the name of the object created for it, so the loop
    // can fill all three slots the same way.
    for (auto [slot, name] :
         {std::pair{&menu.SettingsScreen, "SettingsScreen"},
          std::pair{&menu.ExitScreen, "ExitScreen"}, std::pair{&menu.StorePanel, "StorePanel"}}) {
      *slot = &engine::GameObject::Create(name, &panel);
      (*slot)->SetActive(true);  // left open: the menu closes settings and exit when shown
    }
    panel.SetActive(true);
    Step(1);
    return menu;
  }
};

TEST_F(MainMenuTest, ShowingTheMenuClosesItsOverlaysAndRestoresTheListener) {
  Save().GameVolume = 0.4f;
  // The listener is paused beforehand, so finding it running afterwards can only come from showing
  // the menu.
  engine::AudioListener::Pause(true);
  MVL_MainMenu& menu = Menu();
  EXPECT_FALSE(menu.SettingsScreen->ActiveSelf());
  EXPECT_FALSE(menu.ExitScreen->ActiveSelf());
  EXPECT_FALSE(engine::AudioListener::Pause());
  EXPECT_FLOAT_EQ(engine::AudioListener::Volume(), 0.4f);
  // Once the menu is up, no handler may be left waiting on the game's initialization event.
  EXPECT_FALSE(GameManager::Instance()->OnGameInitialized.HasSubscribers());
}

TEST_F(MainMenuTest, ButtonsOpenTheirOverlaysAndPanels) {
  MVL_MainMenu& menu = Menu();
  // The helper leaves the store open, so it is closed here to make the effect of the plus button
  // visible.
  menu.StorePanel->SetActive(false);
  menu.CoinPlusBtn();
  EXPECT_TRUE(menu.StorePanel->ActiveSelf());
  menu.SettingsBtn();
  EXPECT_TRUE(menu.SettingsScreen->ActiveSelf());
  menu.ExitBtn();
  EXPECT_TRUE(menu.ExitScreen->ActiveSelf());
  // The exit button only opens the question; the quit request comes from ExitGame, the answer to
  // it.
  EXPECT_FALSE(engine::Application::QuitRequested());
  menu.ExitGame();
  EXPECT_TRUE(engine::Application::QuitRequested());
  // The quit request is merely recorded here, so the same menu can still be used to test the play
  // button.
  menu.PlayBtn();
  EXPECT_TRUE(InterfaceController::Instance()->PlayerSelection->ActiveSelf());
  EXPECT_FALSE(InterfaceController::Instance()->MainMenu->ActiveSelf());
}

TEST_F(MainMenuTest, AddressButtonsOpenThePrivacyAndStorePages) {
  auto& brand = engine::GameObject::Create("BrandManager").AddComponent<BrandManager>();
  brand.MyBrand.privacyUrl = "https://brand.example/privacy";
  MVL_MainMenu& menu = Menu();
  // Earlier entries may already be in the list of opened addresses, so the new ones are found by
  // counting from its present size.
  const std::size_t before = engine::Application::OpenedURLs().size();
  menu.PrivacyBtn();
  menu.RateUsBtn();
  const auto& opened = engine::Application::OpenedURLs();
  // An assertion that ends the test, because the lines below index the list and would read past
  // its end if a page had not opened.
  ASSERT_GE(opened.size(), before + 2);
  EXPECT_EQ(opened[before], "https://brand.example/privacy");
  EXPECT_NE(opened[before + 1].find("details?id="), std::string::npos);
}

TEST_F(MainMenuTest, PrivacyOpensTheBrandAssetsPageWhenTheGameStartedPastTheSplash) {
  engine::MakeDirectories(assets.File("resources/Brands"));
  engine::WriteFileAtomic(assets.File("resources/Brands/Quelmar.json"),
                          R"({"privacyUrl": "https://quelmar.example/privacy"})");
  // Precondition of the case: without a live brand object, the address has to come from the brand
  // file written above.
  ASSERT_EQ(BrandManager::Instance(), nullptr);
  MVL_MainMenu& menu = Menu();
  menu.PrivacyBtn();
  EXPECT_EQ(engine::Application::OpenedURLs().back(), "https://quelmar.example/privacy");
}

TEST_F(MainMenuTest, EachFreeCoinsRewardAddsAThousandSavesAndRefreshesTheDisplays) {
  MVL_MainMenu& menu = Menu();
  auto& displays = menu.GetGameObject().AddComponent<UpdateCoinEveryWhere>();
  auto& text =
      engine::GameObject::Create("Coins", &menu.GetGameObject()).AddComponent<engine::Text>();
  displays.Coins.push_back(&text);
  Step(1);
  auto& hooks = Moravel::Monetization::AdManagerHooks::Get();
  // Showing the menu must have installed the callback; calling an empty one below would throw.
  ASSERT_TRUE(hooks.addFreeCoins);
  for (int video = 1; video <= 2; ++video) {
    EXPECT_TRUE(hooks.addFreeCoins());
    // The balance starts at 5, so the two rewards give 1005 and then 2005, each saved before the
    // next one is asked for.
    EXPECT_EQ(OnDisk().Coins, 5 + 1000 * video);
    // No frame is stepped after the reward, so the text must be refreshed within the call itself.
    EXPECT_EQ(text.GetText(), std::to_string(5 + 1000 * video));
  }
  engine::DestroyImmediate(menu.GetGameObject());
  // Destroying the menu has to clear the callback, or a later reward would run on a menu that no
  // longer exists.
  EXPECT_FALSE(hooks.addFreeCoins);
}

TEST_F(MainMenuTest, FreeCoinsCountUpToTheNewBalanceWithTheCoinSound) {
  engine::Ref<MVL_SFXController> sound = CreateSoundControllerObject();
  MVL_MainMenu& menu = Menu();
  auto& displays = menu.GetGameObject().AddComponent<UpdateCoinEveryWhere>();
  auto& text =
      engine::GameObject::Create("Coins", &menu.GetGameObject()).AddComponent<engine::Text>();
  // Turns this text into one that runs up to a new balance over time, where the plain text of the
  // previous test jumps to it at once.
  menus::CountCoinsOn(text);
  displays.Coins.push_back(&text);
  Step(1);
  ASSERT_EQ(text.GetText(), "5");
  ASSERT_TRUE(sound);
  EXPECT_TRUE(Moravel::Monetization::AdManagerHooks::Get().addFreeCoins());
  engine::AudioSource* effects = sound->SFXAudioSource.Get();
  ASSERT_NE(effects, nullptr);
  EXPECT_EQ(effects->Clip(), sound->CurrencyItemPurchase);
  EXPECT_TRUE(effects->IsPlaying());
  StepSeconds(0.5f);
  // Half a second in, the number must lie strictly between the old and the new balance. After 1.2
  // seconds in total it must have arrived at exactly 1005.
  const int halfway = std::stoi(text.GetText());
  EXPECT_GT(halfway, 5);
  EXPECT_LT(halfway, 1005);
  StepSeconds(0.7f);
  EXPECT_EQ(text.GetText(), "1005");
  EXPECT_EQ(OnDisk().Coins, 1005);
}

TEST_F(MainMenuTest, FreeCoinsSaySoWhenEveryAdIsSwitchedOff) {
  // The switch is set in the stored preferences as well as in the remote configuration, and both
  // before Boot(), so the ads start up with it in place.
  engine::Prefs::SetInt("HideAllAds", 1);
  RemoteConfig({{"HideAllAds", true}});
  Networks(1, 1);
  Boot();
  MVL_InAppController* dialog = CreateInAppControllerObject();
  MVL_MainMenu& menu = Menu();
  menu.FreeCoinAd();
  EXPECT_TRUE(dialog->MessageDialog->ActiveSelf());
  EXPECT_EQ(dialog->MessageText->GetText(), Moravel::Monetization::AdManager::NoVideoMessage);
  // Leaves time for a late reward to arrive; the balance must still be 5.
  StepSeconds(3);
  EXPECT_EQ(OnDisk().Coins, 5);
}

TEST_F(MainMenuTest, InterstitialsWaitForTheFirstRace) {
  Networks(1, 1);
  Boot();
  MVL_MainMenu& menu = Menu();
  // Counts the overlay as shown only if it exists and its parents are active too; a missing object
  // gives false, not a null access.
  auto overlayShown = [] {
    engine::GameObject* overlay = engine::GameObject::Find("AdOverlay");
    return overlay && overlay->ActiveInHierarchy();
  };
  menu.ShowInterstitialAd();
  Step(2);
  EXPECT_FALSE(overlayShown());
  // Changing the count in the live record is enough: the same menu, without being shown again, now
  // lets the interstitial through.
  Save().GameTime = 2;
  menu.ShowInterstitialAd();
  Step(2);
  EXPECT_TRUE(overlayShown());
}

}  // namespace
