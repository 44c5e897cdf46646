#pragma once
// The daily road: one endless run a day whose road, traffic and pickups come from a seed made
// of the date (UTC), the same for every player that day, and the day's bests kept in
// daily.json beside the save file (the save file itself is not touched).
#include <cstdint>
#include <optional>
#include <string>

namespace daily {

// "YYYY-MM-DD" of a real calendar day, or nothing.
std::optional<std::string> ParseDate(const std::string& text);
// Today's date in UTC.
std::string TodayUtc();
// The run's seed for a date; a different day gives a different seed.
std::uint64_t SeedFor(const std::string& date);

struct DayBest {
  double distance = 0;
  int coins = 0;
};

// The day chosen from the menu's DAILY entry: the next endless run is built from its seed
// (ChooseToday), whatever the menus drew from the random source before. Empty when the run is
// not a daily one; the run's end clears it.
void ChooseToday();
// The same for a given day (--daily).
void Choose(const std::string& date);
const std::string& ChosenDate();
void ClearChosen();

// The bests kept for date in the data folder; zero when none (a damaged file gives one warning).
DayBest BestOf(const std::string& dataFolder, const std::string& date);
// Keeps the larger distance and the larger coin count of the day; true when either improved.
bool RecordRun(const std::string& dataFolder, const std::string& date, double distance, int coins);

}  // namespace daily
