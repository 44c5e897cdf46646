#pragma once
// Keeps a list of texts showing the player's coins. From its start until it is destroyed it
// follows GameManager::OnItemPurchased (raised by every coin deduction); others who change the
// coins without that event (the free-coins reward) call UpdateCoins themselves.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace engine {
class Text;
}

class UpdateCoinEveryWhere : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::Text>> Coins;

  // Every text in Coins shows SaveData::Coins in plain decimal (nothing before the record exists);
  // a text with a counter counts to it from the number it shows (menus::ShowCoins).
  void UpdateCoins();

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  engine::EventToken purchasedToken = 0;
  bool subscribed = false;
};
