#pragma once
// Grows the unlock-record lists of the progress record to match a screen's car or level list.
// Every screen that creates records (car selection, level selection, race setup) goes through
// here, so that a bulk unlock bought earlier (SaveData::UnlockCars, SaveData::UnlockLevels)
// also covers the records made later.
//
// Rule: an empty list gets `count` records with only the first unlocked; a shorter list gets
// locked records appended until it has `count`; existing and surplus records are left alone.
// While the list's bulk flag is set, every appended record is unlocked. Nothing is saved; the
// caller saves as its screen does. Main thread only.
#include <cstddef>

class SaveData;

class UnlockRecords {
 public:
  // Grows save.PlayersData, honouring save.UnlockCars. Answers how many records were added.
  static std::size_t GrowPlayers(SaveData& save, std::size_t count);
  // Grows save.LevelDatas, honouring save.UnlockLevels. Answers how many records were added.
  static std::size_t GrowLevels(SaveData& save, std::size_t count);
};
