#pragma once
// The progress record: everything the game keeps between runs. There is one live record,
// SaveData::Instance(), created and loaded once per process by GameManager::InitializeGame().
// Every part of the game reads and changes its fields directly and calls
// MVDataBase::SaveProgress() right after a change. Main thread only.
//
// Field order is the save file's member order and the order the seal is computed in; do not
// reorder. The string hashOfSaveData has no separate null state: empty is written as "".
#include <memory>
#include <string>
#include <vector>

#include "game/core/CrossPromoManager.h"

// Unlock record of one car; its index in SaveData::PlayersData is the car's catalogue index.
class PlayerData {
 public:
  PlayerData() = default;
  PlayerData(bool isUnlocked, int watchedVideo)
      : isUnlocked(isUnlocked), watchedVideo(watchedVideo) {}
  bool operator==(const PlayerData&) const = default;

  bool isUnlocked = false;
  int watchedVideo = 0;  // rewarded videos watched toward unlocking
};

// Unlock record of one level or track, indexed like the level catalogue.
class LevelData {
 public:
  LevelData() = default;
  LevelData(bool isUnlocked, int watchedVideo)
      : isUnlocked(isUnlocked), watchedVideo(watchedVideo) {}
  bool operator==(const LevelData&) const = default;

  bool isUnlocked = false;
  int watchedVideo = 0;
};

class SaveData {
 public:
  // All defaults.
  SaveData() = default;
  // Every field except MusicVolume, CurrentIconAdNumber and hashOfSaveData, which keep their
  // defaults (1.0, 0, empty). This is how the seal copy leaves those three out of the seal.
  SaveData(int FirstTime, float GameVolume, float GamePlayMusic, float MainMenuMusic,
           float SFXVolume, float SplashSound, bool RemoveAds, int Level, int Coins, bool UseSound,
           int LastSelectedPlayer, int LastSelectedLevel, int GameTime, bool UnlockLevels,
           bool UnlockCars, std::vector<PlayerData> PlayersData, std::vector<LevelData> LevelDatas,
           int MoravelAdsCounter, int MoravelAdsConditionalCounter, int CurrentVideoNumber,
           int CurrentBannerAdNumber, int MaxSaveIconAdNumber, int MaxSaveBannerAdNumber,
           int MaxSaveVideoNumber, bool IsHasJson, CrossPromoManager crossPromo);

  bool operator==(const SaveData&) const = default;

  // The live record, or null before the game manager created it. The pointer stays valid for
  // the rest of the process: Instance(record) overwrites the live record in place.
  static SaveData* Instance();
  // Makes record the live record (creating it the first time).
  static void Instance(SaveData record);
  // Test support: forgets the live record, so Instance() is null again.
  static void ResetForTests();

  // The seal copy of this record (used on the live one): built with the full-value
  // constructor, so MusicVolume is 1.0, CurrentIconAdNumber 0 and hashOfSaveData empty.
  SaveData SaveObjectCreator() const;

  int FirstTime = 0;
  float GameVolume = 1.0f;
  float GamePlayMusic = 1.0f;
  float MainMenuMusic = 1.0f;
  float MusicVolume = 1.0f;  // not covered by the seal
  float SFXVolume = 1.0f;
  float SplashSound = 1.0f;
  bool RemoveAds = false;
  int Level = 1;
  int Coins = 5;
  bool UseSound = true;
  int LastSelectedPlayer = 0;
  int LastSelectedLevel = 0;
  int GameTime = 1;  // first-play marker: 1 until the first run or level starts, then 2
  bool UnlockLevels = false;
  bool UnlockCars = false;
  std::vector<PlayerData> PlayersData;
  std::vector<LevelData> LevelDatas;
  int MoravelAdsCounter = 0;
  int MoravelAdsConditionalCounter = 0;
  int CurrentVideoNumber = 0;
  int CurrentBannerAdNumber = 0;
  int CurrentIconAdNumber = 0;  // not covered by the seal
  int MaxSaveIconAdNumber = 0;
  int MaxSaveBannerAdNumber = 0;
  int MaxSaveVideoNumber = 0;
  bool IsHasJson = false;
  CrossPromoManager crossPromo;
  std::string hashOfSaveData;  // the seal: 64 lowercase hex digits, empty when unsealed
};
