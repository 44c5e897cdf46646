/*
 * Appends unlock records through one template, pairing each list of the save with its own bulk
 * flag.
 */
#include "game/core/UnlockRecords.h"

#include <vector>

#include "game/core/SaveData.h"

namespace {

template <class Record>
std::size_t Grow(std::vector<Record>& records, std::size_t count, bool allUnlocked) {
  const std::size_t before = records.size();
  if (before >= count) return 0;
  records.reserve(count);
  for (std::size_t i = before; i < count; ++i) {
    // Growing from 0 to 3 gives unlocked, locked, locked; growing from 1 to 3 appends two locked
    // ones, unless allUnlocked is set.
    const bool firstOfEmptyList = before == 0 && i == 0;
    records.emplace_back(firstOfEmptyList || allUnlocked, 0);
  }
  return count - before;
}

}  // namespace

std::size_t UnlockRecords::GrowPlayers(SaveData& save, std::size_t count) {
  return Grow(save.PlayersData, count, save.UnlockCars);
}

std::size_t UnlockRecords::GrowLevels(SaveData& save, std::size_t count) {
  return Grow(save.LevelDatas, count, save.UnlockLevels);
}
