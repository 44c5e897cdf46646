#pragma once
// The kit's shared enumerations. Their int values are part of the system (scene indices,
// settings assets); scenes are loaded by the enumerator's name, so ToString gives the exact
// name. ToString answers "" for a value that names no enumerator.
#include <string_view>

namespace Moravel::DevelopmentKit {

enum class Scenes {
  SplashScreen = 0,
  MainMenu = 1,
  LoadingScreen = 2,
  PlayerSelection = 3,
  LevelSelection = 4,
  GamePlay = 5,
  Endless = 6
};

enum class SoundType {
  GameSplash = 0,
  MenusMusic = 1,
  GamePlayMusic = 2,
  LevelComplete = 3,
  LevelFailed = 4,
  ButtonPressed = 5,
  CountDown = 6,
  VirtualItemPurchased = 7,
  CurrencyItemPurchase = 8
};

enum class GameMode {
  LevelMode = 0,
  SurvivalMode = 1,
  FreeMode = 2,
  CareerMode = 3,
  EndlessMode = 4
};

enum class ItemPurchaseTypes {
  None = 0,
  LevelBased = 1,
  VirtualItem = 2,
  CurrencyItem = 3,
  VirtualOrCurrencyItem = 4
};

enum class CurrencyTypes { Coins = 0, Other = 1 };
enum class RewardMultipliers { Level = 0, Score = 1 };
enum class Brands { Quelmar = 0, Tavistrel = 1, Brisvale = 2 };
enum class ProjectCategory { Arcade = 0, Simulation = 1, Adventure = 2 };
enum class Platforms { Android = 0, Apple = 1, Amazon = 2 };
enum class MessageType { RunOutOfMoney = 0, PurchaseWindow = 1 };
enum class MenuBackState { MainMenu = 0, PlayerSelection = 1, LevelSelection = 2 };

std::string_view ToString(Scenes value);
std::string_view ToString(SoundType value);
std::string_view ToString(GameMode value);
std::string_view ToString(ItemPurchaseTypes value);
std::string_view ToString(CurrencyTypes value);
std::string_view ToString(RewardMultipliers value);
std::string_view ToString(Brands value);
std::string_view ToString(ProjectCategory value);
std::string_view ToString(Platforms value);
std::string_view ToString(MessageType value);
std::string_view ToString(MenuBackState value);

}  // namespace Moravel::DevelopmentKit
