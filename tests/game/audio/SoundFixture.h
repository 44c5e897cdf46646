#pragma once
// A fresh engine with a fresh game manager, no progress record and a private assets folder.
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/platform/Application.h"
#include "engine/platform/FileSystem.h"
#include "game/audio/MVL_Settings.h"
#include "game/core/GameManager.h"
#include "game/core/SaveData.h"
#include "tests/support/TestEngine.h"

class SoundFixture : public testing_support::EngineTest {
 protected:
  SoundFixture() : previousAssets(engine::Application::AssetsPath()) {
    GameManager::ResetForTests();
    SaveData::ResetForTests();
    MVL_Settings::ResetForTests();
    engine::Application::AssetsPath(assets.Path());
    engine::MakeDirectories(assets.File("resources/Moravel/Cranlow"));
  }
  ~SoundFixture() override {
    engine::Application::AssetsPath(previousAssets);
    MVL_Settings::ResetForTests();
    SaveData::ResetForTests();
    GameManager::ResetForTests();
  }

  void Resource(const std::string& name, const std::string& text) {
    engine::WriteFileAtomic(assets.File("resources/" + name + ".json"), text);
  }

  // A clip of the given length whose name tells the tests which one plays.
  static std::shared_ptr<engine::AudioClip> Clip(const std::string& name, float seconds = 2) {
    return engine::AudioClip::Create(name, std::vector<float>(std::size_t(seconds * 100), 0.1f),
                                     100);
  }

  std::string previousAssets;
  testing_support::TempFolder assets;
};
