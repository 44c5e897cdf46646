#pragma once
// Fixture for the core state: a fresh engine and data folder, and the process-wide record and
// game manager put back to their first-use state around every test.
#include <nlohmann/json.hpp>
#include <string>

#include "engine/platform/FileSystem.h"
#include "game/core/GameManager.h"
#include "game/core/MVDataBase.h"
#include "game/core/SaveData.h"
#include "tests/support/TestEngine.h"

class CoreTest : public testing_support::EngineTest {
 protected:
  CoreTest() { ResetSingletons(); }
  ~CoreTest() override { ResetSingletons(); }

  static void ResetSingletons() {
    SaveData::ResetForTests();
    GameManager::ResetForTests();
  }

  std::string SavePath() const { return data.File("SavedGame.json"); }
  std::string SaveText() const { return engine::ReadFile(SavePath()).value_or(""); }
  nlohmann::ordered_json SaveJson() const { return nlohmann::ordered_json::parse(SaveText()); }
  void WriteSave(const std::string& text) const {
    ASSERT_TRUE(engine::WriteFileAtomic(SavePath(), text));
  }

  // A record with every field away from its default, so a lost field shows.
  static SaveData FilledRecord() {
    CrossPromoManager promo;
    promo.VersionNumber = 3;
    promo.MyAppPageUrl = "https://play.example/app?id=laneshift";
    promo.BannerAdData = {
        CrossBannerAdData("Road Rush", "https://a.example", "https://a.example/b.png")};
    promo.BannerAdData[0].CrossPromoBannerId = "b1";
    promo.IconAdData = {
        CrossIconAdData("Sky \"Drift\"", "https://b.example", "https://b.example/i.png")};
    promo.VideoAdData = {CrossVideoAdData("Grüße", "https://c.example", "https://c.example/v.mp4")};
    SaveData record(7, 0.7f, 0.25f, 0.5f, 0.1f, 0.9f, true, 12, 4321, false, 3, 8, 2, true, true,
                    {PlayerData(true, 0), PlayerData(false, 2), PlayerData(true, 5)},
                    {LevelData(true, 0), LevelData(false, 1)}, 11, 12, 13, 14, 15, 16, 17, true,
                    promo);
    record.MusicVolume = 0.3f;
    record.CurrentIconAdNumber = 19;
    return record;
  }

  // Makes record the live one and saves it.
  static void SaveRecord(const SaveData& record) {
    SaveData::Instance(record);
    ASSERT_TRUE(MVDataBase::SaveProgress());
  }

  // Loads the file into a fresh default record, the way a new process does.
  static void LoadFresh() {
    SaveData::Instance(SaveData());
    MVDataBase::LoadProgress();
  }

  // Whether any log line holds text (LogCapture::Contains matches whole lines).
  bool LogMentions(const std::string& text) const {
    for (const auto& line : log.Lines())
      if (line.text.find(text) != std::string::npos) return true;
    return false;
  }
  int Warnings() const { return log.CountLevel(engine::LogLevel::Warning); }
  int Errors() const { return log.CountLevel(engine::LogLevel::Error); }
};

inline constexpr const char* kModifiedWarning =
    "Save file modification detected, Resetting your progress !";
