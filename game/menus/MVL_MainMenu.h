#pragma once
// The main menu panel: play and garage lead to car selection; store, coin plus and settings
// open their overlays; rate us, privacy and more games open store or web pages (privacy: the
// brand's page, the same the consent screen opens); free coins asks for a rewarded video whose
// reward (AddFreeCoins) the ad mediation hands back through Moravel::Monetization::AdManagerHooks
// while this menu is alive, and says so in the message dialog when no video is possible; exit
// asks for confirmation before quitting. NO ADS only sounds: the ad removal is the store
// purchase button the layout puts on it. Overlay fields are set in the layout. Main thread only.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

class MVL_MainMenu : public engine::Behaviour {
 public:
  // The main menu of the loaded menu scene, or null.
  static MVL_MainMenu* Instance();

  void PlayBtn();
  void PlayerSelectionBtn();
  void StoreBtn();
  void CoinPlusBtn();
  void RemoveAdsBtn();
  void SettingsBtn();
  void RateUsBtn();
  void PrivacyBtn();
  void MoreGamesBtn();
  void FreeCoinAd();
  // The free-coins reward: 1000 coins, saved at once, coin displays of the scene refreshed.
  void AddFreeCoins();
  void ExitBtn();
  void ExitGame();
  void ShowInterstitialAd();
  // The game-initialized handler: unsubscribes itself, closes the settings and exit overlays,
  // un-pauses the listener and sets its volume from the record.
  void InitializeController();

  engine::Ref<engine::GameObject> SettingsScreen;
  engine::Ref<engine::GameObject> ExitScreen;
  engine::Ref<engine::GameObject> StorePanel;

  static constexpr int FreeCoinsReward = 1000;

 protected:
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDestroy() override;

 private:
  engine::EventToken initializedToken = 0;
  bool subscribed = false;
};
