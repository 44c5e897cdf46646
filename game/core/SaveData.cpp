/*
 * Keeps the live progress record in a process-wide slot and builds the copy the seal is made over.
 * Instance() only looks the slot up, while Instance(record) fills or overwrites it. The seal copy
 * goes through the long constructor, so that constructor's parameters decide which members are
 * sealed.
 */
#include "game/core/SaveData.h"

#include <utility>

#include "engine/core/Singleton.h"

namespace {
using Slot = engine::ProcessSingleton<SaveData>;
}  // namespace

// The parameters share the members' names: outside the brackets a name means the member, inside
// them the parameter. Many neighbours have the same type, so two swapped arguments would compile
// and put values in the wrong members.
SaveData::SaveData(int FirstTime, float GameVolume, float GamePlayMusic, float MainMenuMusic,
                   float SFXVolume, float SplashSound, bool RemoveAds, int Level, int Coins,
                   bool UseSound, int LastSelectedPlayer, int LastSelectedLevel, int GameTime,
                   bool UnlockLevels, bool UnlockCars, std::vector<PlayerData> PlayersData,
                   std::vector<LevelData> LevelDatas, int MoravelAdsCounter,
                   int MoravelAdsConditionalCounter, int CurrentVideoNumber,
                   int CurrentBannerAdNumber, int MaxSaveIconAdNumber, int MaxSaveBannerAdNumber,
                   int MaxSaveVideoNumber, bool IsHasJson, CrossPromoManager crossPromo)
    : FirstTime(FirstTime),
      GameVolume(GameVolume),
      GamePlayMusic(GamePlayMusic),
      MainMenuMusic(MainMenuMusic),
      SFXVolume(SFXVolume),
      SplashSound(SplashSound),
      RemoveAds(RemoveAds),
      Level(Level),
      Coins(Coins),
      UseSound(UseSound),
      LastSelectedPlayer(LastSelectedPlayer),
      LastSelectedLevel(LastSelectedLevel),
      GameTime(GameTime),
      UnlockLevels(UnlockLevels),
      UnlockCars(UnlockCars),
      PlayersData(std::move(PlayersData)),
      LevelDatas(std::move(LevelDatas)),
      MoravelAdsCounter(MoravelAdsCounter),
      MoravelAdsConditionalCounter(MoravelAdsConditionalCounter),
      CurrentVideoNumber(CurrentVideoNumber),
      CurrentBannerAdNumber(CurrentBannerAdNumber),
      MaxSaveIconAdNumber(MaxSaveIconAdNumber),
      MaxSaveBannerAdNumber(MaxSaveBannerAdNumber),
      MaxSaveVideoNumber(MaxSaveVideoNumber),
      IsHasJson(IsHasJson),
      crossPromo(std::move(crossPromo)) {}

SaveData* SaveData::Instance() {
  return Slot::Find();
}

void SaveData::Instance(SaveData record) {
  Slot::Assign(std::move(record));
}

void SaveData::ResetForTests() {
  Slot::Reset();
}

SaveData SaveData::SaveObjectCreator() const {
  // Arguments go by position and must follow the constructor's order. The lists and crossPromo are
  // copied, so this record is not changed. A new member that should be sealed needs a constructor
  // parameter, an argument here and a line in the JSON member list; without the first two it would
  // be saved but stay at its default in the seal copy.
  return SaveData(FirstTime, GameVolume, GamePlayMusic, MainMenuMusic, SFXVolume, SplashSound,
                  RemoveAds, Level, Coins, UseSound, LastSelectedPlayer, LastSelectedLevel,
                  GameTime, UnlockLevels, UnlockCars, PlayersData, LevelDatas, MoravelAdsCounter,
                  MoravelAdsConditionalCounter, CurrentVideoNumber, CurrentBannerAdNumber,
                  MaxSaveIconAdNumber, MaxSaveBannerAdNumber, MaxSaveVideoNumber, IsHasJson,
                  crossPromo);
}
