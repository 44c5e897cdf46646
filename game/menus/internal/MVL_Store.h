#pragma once
// The store's catalogue as layout data: what the overlay lists. No game operation reads it.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "game/core/DevelopmentKitEnums.h"

namespace engine {
class Button;
}

class MVL_Store : public engine::Behaviour {
 public:
  using CurrencyTypes = Moravel::DevelopmentKit::CurrencyTypes;

  // An item priced in the game's own currency.
  struct VirtualItem {
    std::string Name;
    std::string Description;
    std::string Identifier;
    CurrencyTypes Currency = CurrencyTypes::Coins;
    int Price = 0;
    std::string Icon;  // sprite name
    engine::Ref<engine::Button> ItemButton;
  };

  // An item sold for real money.
  struct CurrencyItem {
    CurrencyItem() = default;
    CurrencyItem(std::string name, int index, std::string description, std::string identifier)
        : Name(std::move(name)),
          Index(index),
          DisplayMessage(std::move(description)),
          Identifier(std::move(identifier)) {}

    std::string Name;
    int Index = 0;
    std::string DisplayMessage;
    std::string Identifier;  // store product identifier
    std::string Price;       // price text
    CurrencyTypes CurrencyType = CurrencyTypes::Coins;
    int AmountToGive = 0;
    std::string Icon;  // sprite name
    engine::Ref<engine::Button> ItemButton;
  };

  std::vector<VirtualItem> VirtualItems;
  std::vector<CurrencyItem> CurrencyItems;
};
