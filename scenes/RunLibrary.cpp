/*
 * Files a finished run under the next free number, trims the oldest numbered files, then
 * overwrites the best file for the run's mode if none is there, it can't be read, or the new run
 * beats it. The folder itself is the only record: numbers are read back from the file names on
 * every call, so nothing has to be loaded first. Recent and best files are written independently
 * of each other.
 */
#include "scenes/RunLibrary.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

#include "engine/platform/FileSystem.h"

namespace scenes {
namespace {
constexpr std::string_view kRecentPrefix = "run-";
constexpr std::string_view kSuffix = ".json";

std::string Folder(const std::string& dataFolder) {
  return engine::JoinPath(dataFolder, "replays");
}

// The numbers of the recent runs kept, smallest first.
std::vector<long> RecentNumbers(const std::string& folder) {
  std::vector<long> numbers;
  std::error_code ec;
  // With ec passed in, a folder that can't be opened gives an empty range instead of an exception.
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    const std::string name = entry.path().filename().string();
    // The length test guards the subtraction below: "run-.json" has 9 characters and is turned
    // away, "run-7.json" has 10 and yields "7".
    if (name.size() <= kRecentPrefix.size() + kSuffix.size() || name.rfind(kRecentPrefix, 0) != 0 ||
        !name.ends_with(kSuffix))
      continue;
    const std::string digits =
        name.substr(kRecentPrefix.size(), name.size() - kRecentPrefix.size() - kSuffix.size());
    if (digits.empty() || digits.size() > 12 ||
        !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
      continue;
    numbers.push_back(std::stol(digits));
  }
  // Directory order is unspecified, and by name run-10 would come before run-9. KeepRun needs the
  // newest number last.
  std::sort(numbers.begin(), numbers.end());
  return numbers;
}

std::string RecentPath(const std::string& folder, long number) {
  return engine::JoinPath(
      folder, std::string(kRecentPrefix) + std::to_string(number) + std::string(kSuffix));
}

double Number(const nlohmann::ordered_json& result, const char* key, double fallback) {
  const auto it = result.find(key);
  return it != result.end() && it->is_number() ? it->get<double>() : fallback;
}
}  // namespace

std::string BestRunPath(const std::string& dataFolder, const replay::Replay& run) {
  std::string name = "best-" + run.mode;
  if (run.mode == "level") name += "-" + std::to_string(run.level);
  if (run.mode == "daily") name += "-" + run.date;
  return engine::JoinPath(Folder(dataFolder), name + std::string(kSuffix));
}

bool Beats(const replay::Replay& run, const replay::Replay& best) {
  if (run.mode == "level") {
    const bool finished = run.result.value("finished", false);
    if (!finished) return false;
    if (!best.result.value("finished", false)) return true;
    // A missing or non-numeric time counts as 1e9 and loses to ordinary times; on a tie the older
    // best stays.
    return Number(run.result, "time", 1e9) < Number(best.result, "time", 1e9);
  }
  return Number(run.result, "distance", 0) > Number(best.result, "distance", 0);
}

void KeepRun(const std::string& dataFolder, const replay::Replay& run) {
  const std::string folder = Folder(dataFolder);
  engine::MakeDirectories(folder);
  std::vector<long> numbers = RecentNumbers(folder);
  const long next = numbers.empty() ? 1 : numbers.back() + 1;
  // The number joins the list only once its file is written, so a failed write doesn't push out an
  // older run.
  if (replay::WriteReplayFile(RecentPath(folder, next), run)) numbers.push_back(next);
  // With 21 numbers, 0 + 20 < 21 removes the first and 1 + 20 stops the loop. Subtracting from
  // size() instead would wrap round for short lists.
  for (std::size_t i = 0; i + kKeptRecentRuns < numbers.size(); ++i)
    engine::RemoveFile(RecentPath(folder, numbers[i]));
  const std::string bestPath = BestRunPath(dataFolder, run);
  const bool beaten = !engine::FileExists(bestPath) || [&] {
    const auto best = replay::ReadReplayFile(bestPath);
    return !best || Beats(run, *best);
  }();
  if (beaten) replay::WriteReplayFile(bestPath, run);
}

}  // namespace scenes
