/*
 * Gives each date its own run seed and keeps that date's best distance and coins in a JSON file.
 * The chosen date is held in one variable for the whole process, where an empty text means no
 * daily run. BestOf and RecordRun both read the file afresh through ReadDays and BestIn, and
 * RecordRun writes the full set of days back when a best is beaten.
 */
#include "scenes/DailyRoad.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <ctime>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/BoundedFile.h"
#include "engine/platform/BoundedJson.h"
#include "engine/platform/FileSystem.h"

namespace daily {
namespace {
constexpr const char* kFileName = "daily.json";
constexpr int kVersion = 1;

// The range must lie inside the text, which ParseDate ensures by testing the length first. A minus
// sign is accepted here, so "-5" reads as -5; ParseDate's lower limits refuse it.
bool Digits(const std::string& text, std::size_t from, std::size_t count, int& out) {
  const char* begin = text.data() + from;
  auto [end, ec] = std::from_chars(begin, begin + count, out);
  return ec == std::errc() && end == begin + count;
}

bool LeapYear(int y) {
  return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

// Each step can be reversed, so two different inputs never give the same output. The unsigned
// arithmetic is meant to wrap.
std::uint64_t SplitMix(std::uint64_t x) {
  x += 0x9E3779B97F4A7C15ull;
  x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
  x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
  return x ^ (x >> 31);
}

// A missing file is the normal first start and stays silent. Other failures log their reason and
// also give an empty object, so the next improved run writes a new file holding only its own day.
nlohmann::json ReadDays(const std::string& path) {
  const engine::BoundedRead read = engine::ReadBoundedFile(path, engine::kStoredFileLimit);
  if (read.Missing()) return nlohmann::json::object();
  std::string why = read.reason;
  if (read.text) {
    nlohmann::json json = engine::ParseBoundedJson(*read.text, engine::kStoredFileLimit, &why);
    if (json.is_object() && json.value("version", 0) == kVersion && json.contains("days") &&
        json["days"].is_object())
      return json["days"];
    if (!json.is_discarded()) why = "not a daily road record of version 1";
  }
  engine::Debug::LogWarning("Daily road: " + path + " is " + why + "; the day's bests start over");
  return nlohmann::json::object();
}

// Each value is judged alone: a missing, wrongly typed or negative one counts as 0 and the other
// is kept.
DayBest BestIn(const nlohmann::json& days, const std::string& date) {
  DayBest best;
  if (auto day = days.find(date); day != days.end() && day->is_object()) {
    const auto d = day->find("distance");
    const auto c = day->find("coins");
    const double distance = d != day->end() && d->is_number() ? d->get<double>() : 0;
    const int coins = c != day->end() && c->is_number_integer() ? c->get<int>() : 0;
    best.distance = std::isfinite(distance) && distance > 0 ? distance : 0;
    best.coins = coins > 0 ? coins : 0;
  }
  return best;
}
}  // namespace

std::optional<std::string> ParseDate(const std::string& text) {
  int y = 0, m = 0, d = 0;
  if (text.size() != 10 || text[4] != '-' || text[7] != '-' || !Digits(text, 0, 4, y) ||
      !Digits(text, 5, 2, m) || !Digits(text, 8, 2, d))
    return std::nullopt;
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (y < 1970 || m < 1 || m > 12 || d < 1) return std::nullopt;
  // For 2024-02-29 the limit is 28 + 1 and the date passes; for 2023-02-29 it is 28 and the date
  // is refused.
  if (d > kDays[m - 1] + (m == 2 && LeapYear(y) ? 1 : 0)) return std::nullopt;
  return text;
}

std::string TodayUtc() {
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char text[16];
  std::strftime(text, sizeof text, "%Y-%m-%d", &utc);
  return text;
}

// Depends on nothing but the text, so changing a constant here changes the road of every date.
std::uint64_t SeedFor(const std::string& date) {
  // FNV-1a over the date's text, spread by splitmix: neighbouring days share no pattern.
  std::uint64_t hash = 0xcbf29ce484222325ull;
  for (unsigned char c : date) hash = (hash ^ c) * 0x100000001b3ull;
  return SplitMix(hash);
}

namespace {
std::string chosenDate;
}  // namespace

void ChooseToday() {
  chosenDate = TodayUtc();
}

void Choose(const std::string& date) {
  chosenDate = date;
}

const std::string& ChosenDate() {
  return chosenDate;
}

void ClearChosen() {
  chosenDate.clear();
}

DayBest BestOf(const std::string& dataFolder, const std::string& date) {
  return BestIn(ReadDays(engine::JoinPath(dataFolder, kFileName)), date);
}

// The two bests are independent: with 1200 and 30 stored, a run of 900 with 45 coins stores 1200
// and 45. Equal values do not count as improved and write nothing.
bool RecordRun(const std::string& dataFolder, const std::string& date, double distance, int coins) {
  const std::string path = engine::JoinPath(dataFolder, kFileName);
  nlohmann::json days = ReadDays(path);
  DayBest best = BestIn(days, date);
  const bool improved = distance > best.distance || coins > best.coins;
  if (!improved) return false;
  best.distance = std::max(best.distance, distance);
  best.coins = std::max(best.coins, coins);
  days[date] = {{"distance", best.distance}, {"coins", best.coins}};
  const nlohmann::json out = {{"version", kVersion}, {"days", days}};
  std::string error;
  if (!engine::WriteFileAtomic(path, out.dump(2) + "\n", &error))
    engine::Debug::LogWarning("Daily road: cannot write " + path + ": " + error);
  // Tells that a best was beaten, even when the write failed and was only logged.
  return true;
}

}  // namespace daily
