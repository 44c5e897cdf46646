/*
 * Runs the process-wide manager and ties the game's start to the progress record. The first
 * InitializeGame sets a default record and then loads the save file; later calls only raise the
 * event. UnlockEverything needs the record to exist.
 */
#include "game/core/GameManager.h"

#include <memory>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Singleton.h"
#include "game/core/MVDataBase.h"
#include "game/core/SaveData.h"

namespace {
// Kept outside the manager, so ResetForTests leaves it alone, and built on first use.
std::function<bool()>& SFXControllerProbe() {
  static std::function<bool()> probe;
  return probe;
}
}  // namespace

GameManager* GameManager::Instance() {
  return &engine::ProcessSingleton<GameManager>::Get();
}

void GameManager::ResetForTests() {
  *Instance() = GameManager();
}

void GameManager::InitializeGame() {
  if (!SaveData::Instance()) {
    SaveData::Instance(SaveData());
    MVDataBase::LoadProgress();
  }
  if (OnGameInitialized.HasSubscribers()) OnGameInitialized.Raise();
}

// Call InitializeGame first if progress matters: once this has made a record, InitializeGame no
// longer reads the file.
void GameManager::LoadSaveData() {
  if (!SaveData::Instance()) SaveData::Instance(SaveData());
}

void GameManager::UnlockEverything() {
  // Creating a record here would make InitializeGame skip loading the file, and the next save
  // would overwrite the player's progress with defaults.
  SaveData* record = SaveData::Instance();
  if (!record) {
    engine::Debug::LogWarning("UnlockEverything called before the progress record was loaded");
    return;
  }
  record->UnlockLevels = true;
  record->UnlockCars = true;
}

bool GameManager::IsSFXControllerAvailable() const {
  const auto& probe = SFXControllerProbe();
  return probe && probe();
}

void GameManager::SetSFXControllerProbe(std::function<bool()> probe) {
  SFXControllerProbe() = std::move(probe);
}
