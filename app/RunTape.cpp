#include "app/RunTape.h"

#include <cstdio>

#include "engine/core/SceneManager.h"
#include "engine/platform/Application.h"
#include "engine/platform/Report.h"
#include "scenes/DailyRoad.h"
#include "scenes/RunGhost.h"
#include "scenes/RunLibrary.h"

namespace app {
namespace {
// The default seed of a run without --seed (Session.cpp seeds the same).
constexpr std::uint64_t kDefaultSeed = 20261223;
// The car's path is kept four times a second: enough for a ghost to follow smoothly.
constexpr double kPathEvery = 0.25;

// The daily road's date: from the command line, else the menu's DAILY entry.
std::string DailyDate(const Options& options) {
  return options.replay.dailyDate.value_or(daily::ChosenDate());
}

std::string ModeOf(const std::string& scene, const Options& options) {
  if (scene == "Endless" && !DailyDate(options).empty()) return "daily";
  if (scene == "Endless") return "endless";
  if (scene == "GamePlay") return "level";
  return "";
}

template <class T>
T Field(const nlohmann::ordered_json& section, const char* key, T fallback) {
  const auto it = section.find(key);
  if (it == section.end() || it->is_null()) return fallback;
  try {
    return it->get<T>();
  } catch (const std::exception&) {
    return fallback;
  }
}
double Number(const nlohmann::ordered_json& result, const char* key) {
  return Field(result, key, 0.0);
}

int Count(const nlohmann::ordered_json& result, const char* key) {
  return Field(result, key, 0);
}
}  // namespace

bool RunTape::Resolve(Options& options, std::optional<replay::Replay>& playing) {
  if (options.replay.replayFile) {
    // The log goes to the data folder, which may not be set up yet: the reason goes to stderr.
    playing = replay::ReadReplayFile(*options.replay.replayFile);
    if (!playing) {
      std::fprintf(stderr, "laneshift: %s is not a replay this game can play (see the log)\n",
                   options.replay.replayFile->c_str());
      return false;
    }
    options.scene = playing->scene;
    options.seed = playing->seed;
    options.autopilot = playing->autopilot;
    options.frames = playing->Frames();
    options.seconds.reset();
    options.presses.clear();
    options.holds.clear();
    if (!playing->date.empty()) {
      options.replay.dailyDate = playing->date;
      daily::Choose(playing->date);
    }
    return true;
  }
  if (options.replay.dailyDate) {
    if (!daily::ParseDate(*options.replay.dailyDate)) {
      std::fprintf(stderr, "laneshift: --daily %s is not a day of the calendar\n",
                   options.replay.dailyDate->c_str());
      return false;
    }
    options.scene = "Endless";
    options.seed = daily::SeedFor(*options.replay.dailyDate);
    daily::Choose(*options.replay.dailyDate);
  }
  return true;
}

RunTape::RunTape(const Options& options, std::optional<replay::Replay> recorded,
                 engine::Engine& engine)
    : options(options), playing(std::move(recorded)) {
  if (playing) {
    auto system = std::make_unique<InputPlayer>(*playing);
    player = system.get();
    engine.AddSystem(std::move(system));
  } else {
    auto system = std::make_unique<InputRecorder>();
    recorder = system.get();
    // A session in the window may play several runs: each is kept as its scene goes.
    recorder->runSceneUnloading = [this](const std::string& scene) { KeepRunOf(scene); };
    engine.AddSystem(std::move(system));
  }
}

float RunTape::Delta(long frame, float live) const {
  if (playing && frame >= 0 && frame < playing->Frames())
    return playing->deltas[static_cast<std::size_t>(frame)];
  return live;
}

void RunTape::BeforeFrame(long frame, const std::vector<std::string>& clicked) {
  if (player) player->BeforeFrame(frame);
  if (recorder) recorder->NoteClicks(clicked);
}

void RunTape::AfterFrame(float delta) {
  // The engine caps a frame's delta; the recording keeps what the engine ran with.
  if (!recorder) return;
  deltas.push_back(std::min(delta, 1.0f / 3.0f));
  const double now = scenes::ghost::RunSeconds();
  // A new run has started (its clock went back): the path is the new run's.
  if (!path.empty() && now < path.back().time) path.clear();
  if (!path.empty() && now < path.back().time + kPathEvery) return;
  if (const auto at = scenes::ghost::PlayerCarPosition())
    path.push_back({static_cast<float>(now), at->x, at->y, at->z});
}

std::optional<replay::Replay> RunTape::RunSoFar() const {
  if (!recorder || deltas.empty()) return std::nullopt;
  return Describe(engine::SceneManager::ActiveSceneName());
}

replay::Replay RunTape::Recorded() const {
  replay::Replay r;
  r.scene = options.scene;
  r.seed = options.seed.value_or(kDefaultSeed);
  r.autopilot = options.autopilot;
  r.date = DailyDate(options);
  r.deltas = deltas;
  r.inputs = recorder->Frames();
  r.inputs.resize(r.deltas.size());
  r.path = path;
  r.startFiles = startFiles;
  return r;
}

replay::Replay RunTape::Describe(const std::string& scene) const {
  replay::Replay r = Recorded();
  r.mode = ModeOf(scene, options);
  const nlohmann::ordered_json report = engine::Report::Collect();
  const auto section = [&](const char* name) {
    const auto it = report.find(name);
    return it != report.end() && it->is_object() ? *it : nlohmann::ordered_json::object();
  };
  if (r.mode == "level") {
    const auto level = section("level");
    const auto race = section("race");
    r.level = Field(level, "levelIndex", -1);
    r.car = Field(level, "car", 0);
    r.result = {{"finished", Field<std::string>(race, "state", "") == "Finished"},
                {"place", Field(race, "finishedPlace", 0)},
                {"time", Field(race, "time", 0.0)},
                {"coins", Field(level, "collectedCoins", 0)}};
  } else if (!r.mode.empty()) {
    const auto endless = section("endless");
    r.result = {{"distance", Field(endless, "distance", 0.0)},
                {"coins", Field(endless, "coinsEarned", 0)}};
  }
  return r;
}

void RunTape::KeepRunOf(const std::string& scene) {
  if (!recorder || deltas.empty()) return;
  const replay::Replay r = Describe(scene);
  if (r.mode.empty()) return;
  const std::string& folder = engine::Application::PersistentDataPath();
  if (r.mode == "daily")
    daily::RecordRun(folder, r.date, Number(r.result, "distance"), Count(r.result, "coins"));
  scenes::KeepRun(folder, r);
}

RunTape::~RunTape() {
  // The engine outlives the tape and unloads its scenes as it goes.
  if (recorder) recorder->runSceneUnloading = nullptr;
}

void RunTape::Finish() {
  if (!recorder) return;
  recorder->runSceneUnloading = nullptr;
  if (deltas.empty()) return;
  const std::string scene = engine::SceneManager::ActiveSceneName();
  if (options.replay.recordFile)
    replay::WriteReplayFile(*options.replay.recordFile, Describe(scene));
  KeepRunOf(scene);
}

}  // namespace app
