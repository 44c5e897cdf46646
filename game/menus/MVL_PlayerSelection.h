#pragma once
// The car selection panel: one car of Players at a time on the showroom model (body material
// and rim colour), its name, description and stat bars gliding toward the car's values. The
// arrows browse without wrapping; an unlocked car can be chosen (it becomes the car to race
// with and the race setup panel opens), a locked one shows the purchase button that opens the
// purchase window and its lock badge: the coin price and the other ways the window offers
// (videos when the car takes any, a purchase when the store sells it). Every enable makes sure the
// progress record has one unlock record per car and saves it. Fields are set in the layout before
// the panel is first shown; any bar, text or button left empty is skipped. Main thread only.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class Image;
class Material;
class MeshRenderer;
class Text;
}  // namespace engine

// Description and bar fill targets of one car. The defaults, above 1, show full bars until the
// layout sets real values.
struct PlayerInfo {
  std::string PlayerInfoDescription;
  float Speed = 60;
  float SpeedLow = 60;
  float handling = 30;
  float handlinglow = 30;
  float Brakes = 40;
  float BrakesLow = 30;
  float Nitro = 40;
  float NitroLow = 30;
  float Fuel = 40;
  float FuelLow = 30;
};

// One car of the showroom; its position in Players is the car number.
struct PlayerAttributes {
  const std::string& GetPlayerName() const { return PlayerName; }

  bool isPlayerUnlocked = false;  // copy of the unlock record, refreshed by LoadDetails
  std::string PlayerName;
  engine::Ref<engine::GameObject> PlayerObject;
  int VirtualPrice = 100;
  int TotalVideoToUnlock = 3;
  int WatchedVideo = 3;  // copy of the record's count, refreshed by LoadDetails
  float RealPrice = 3.0f;
  std::string ProductId = "com.brand.productid";
  std::shared_ptr<engine::Material> BodyMat;
  engine::Color RimColor{1, 1, 1, 1};
  ::PlayerInfo PlayerInfo;
};

class MVL_PlayerSelection : public engine::Behaviour {
 public:
  void SelectNext();
  void SelectPrevious();
  void BackButton();
  void SelectPlayer();
  void OnClickLockButton();
  void PlayerPurchased();
  void PurchaseComplete();
  void PurchaseFailed();
  // Shows car index; 0 keeps the current car.
  void LoadDetails(int index);
  bool IsPlayerUnlocked() const;
  int CurrentPlayer() const { return currentPlayer; }

  engine::Ref<engine::MeshRenderer> BodyMesh;
  std::shared_ptr<engine::Material> RimMat;
  bool EnablePlayerInfo = true;
  engine::Ref<engine::Image> Speed, SpeedLow;
  engine::Ref<engine::Image> Handling, HandlingLow;
  engine::Ref<engine::Image> Brakes, BrakesLow;
  engine::Ref<engine::Image> Nitro, NitroLow;
  engine::Ref<engine::Image> Fuel, FuelLow;
  std::vector<PlayerAttributes> Players;
  engine::Ref<engine::Text> PlayerName;
  engine::Ref<engine::GameObject> PlayerInfoObject;
  engine::Ref<engine::Text> PlayerInfoText;
  engine::Ref<engine::Text> CoinsAmount;
  engine::Ref<engine::Button> NextPlayer;
  engine::Ref<engine::Button> PreviousPlayer;
  engine::Ref<engine::GameObject> PurchasePlayerButton;
  engine::Ref<engine::GameObject> ChoosePlayer;
  engine::Ref<engine::Button> BackToMenuButton;
  // Shown only while the shown car is locked; the texts are filled from the car's offer.
  engine::Ref<engine::GameObject> LockedBadge;
  engine::Ref<engine::Text> LockedPrice;
  engine::Ref<engine::Text> LockedOtherWays;

 protected:
  void OnEnable() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void InitializePlayers();
  void SetSelectionButtonsState();
  void RefreshCoins();
  void LerpStats();
  void Unsubscribe();

  int currentPlayer = 0;
  bool startedOnce = false;
  engine::EventToken completeToken = 0;
  engine::EventToken failedToken = 0;
  bool completeSubscribed = false;
  bool failedSubscribed = false;
};
