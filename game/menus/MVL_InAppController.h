#pragma once
// The one place where a locked car or level is unlocked and where coins are taken or given.
// A screen showing a locked item subscribes to OnPurchaseComplete / OnPurchaseFailed (only
// when they are empty) and opens the purchase window with PurchaseOrUnlockItem; the window
// offers coins, a store purchase (the packages::iap::PurchaseButton on RealButton) and
// rewarded videos. Every outcome is told to the player in the message dialog.
//
// The controller survives scene loads; a copy waking while a live controller exists destroys
// its own object at once. While it is Instance it serves the ad mediation's hooks (the
// unavailable-video alert and the watched-video callback). Closing the window drops every
// subscriber and every click handler of the three purchase buttons; opening it again gives
// each button exactly one handler, and every opening starts without the video cover. When no
// rewarded video is possible at all (ads switched off), the video button says so at once
// instead of covering itself. All fields are set by the layout (see
// CreateInAppControllerObject). Main thread only; store reports and the reward callback are
// expected there.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "game/core/DevelopmentKitEnums.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine
namespace packages::iap {
struct Product;
enum class PurchaseFailureReason;
}  // namespace packages::iap

class MVL_InAppController : public engine::Behaviour {
 public:
  using onPurchaseComplete = engine::Event<>;
  using Scenes = Moravel::DevelopmentKit::Scenes;

  static constexpr const char* NotEnoughMoneyMessage = "Not Enough Money. Try another method";
  static constexpr const char* CoinUnlockMessage =
      "Congragulation you have successfully unlocked item.";
  static constexpr const char* UnlockMessage =
      "Congragulation you have successfully unlocked this item.";
  static constexpr const char* PurchaseFailedMessage =
      "Your purchase is not completed due to some reason.Please try another method to unlock "
      "this item.";

  // Raised after a coin purchase, a store purchase and every watched video.
  onPurchaseComplete OnPurchaseComplete;
  // Raised only by DeregisterSubscriber.
  onPurchaseComplete OnPurchaseFailed;

  // The live controller, or null.
  static MVL_InAppController* Instance();

  engine::Ref<engine::GameObject> MessageDialog;
  engine::Ref<engine::GameObject> UIPurchaseWindow;
  engine::Ref<engine::Button> VirtualButton;
  engine::Ref<engine::Button> RealButton;
  engine::Ref<engine::Button> VideoButton;
  engine::Ref<engine::Button> CloseButton;
  engine::Ref<engine::Text> TotalVideos;
  engine::Ref<engine::Text> WatchedVideo;
  engine::Ref<engine::Text> VirtualPrice;
  engine::Ref<engine::Text> RealPrice;
  engine::Ref<engine::GameObject> AdLoadingScreen;
  engine::Ref<engine::Text> MessageText;

  // The current request, overwritten at every opening.
  Scenes scene = Scenes::SplashScreen;
  int virtualPrice = 0;
  int totalVideos = 0;
  int watchedVideo = 0;
  int index = 0;
  std::string productId;

  // Opens the window for one item. sceneType PlayerSelection means car `index`,
  // LevelSelection level `index`; any other kind only shows the window.
  void PurchaseOrUnlockItem(int index, Scenes sceneType, int virtualPrice, float realPrice,
                            int totalVideos, int watchedVideo, std::string productId);
  void ShowAlertMessage(const std::string& msg);
  // Coins never drop below 0. Raises GameManager::OnItemPurchased afterwards, saved or not.
  void DeductCurrency(int amountToDeduct, bool immediatelySave);
  void AddCurrecny(int amountToAdd, bool immediatelySave);
  void OnClickCloseBtn();
  // The store's reports on RealButton's purchase button (wired by the layout).
  void OnPurchaseSuccesfull(const packages::iap::Product& product);
  void OnPurchaseNotCompleted(const packages::iap::Product& product,
                              packages::iap::PurchaseFailureReason reason);
  // A rewarded video asked for an unlock was watched to the end.
  void OnVideAdSuccessfullyCompletedCallback();
  // The video ended without a reward (skipped): the cover goes and the video button works again.
  void ResetVideoCover();
  void DeregisterSubscriber();
  void SaveGame();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void SetListenersForVirtualCurrencyButton();
  void SetListenersForRealCurrencyButton();
  void SetListenesForVideoAdButton();
  void ShowAdLoadingScreen();
  void ShowVideoAdToUnlockItem();
  void HideAdLoadingScreen();

  engine::EventToken virtualToken = 0;
  engine::EventToken videoToken = 0;
};
