/*
 * Plays the run just recorded in a second process of the game and collects that process's report.
 * AfterFrame picks up the request and takes the run from the tape; Watch writes it to a temporary
 * folder, starts the game on it through RunGame and blocks until it ends. The reports gathered in
 * watched appear as a section of this process's own report.
 */
#include "app/ReplayWatcher.h"

#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/Report.h"
#include "scenes/WatchReplay.h"

// POSIX leaves it to the program to declare this variable.
extern char** environ;

namespace app {
namespace {
namespace fs = std::filesystem;

// Runs the game again with args and waits for it; its exit status, or -1 if it did not start.
int RunGame(const std::vector<std::string>& args) {
  std::vector<char*> argv;
  std::string self = "/proc/self/exe";
  argv.push_back(self.data());
  // argv needs writable char pointers, so the arguments are copied here. The pointers stay valid
  // because owned is not changed after they are taken.
  std::vector<std::string> owned = args;
  for (std::string& arg : owned) argv.push_back(arg.data());
  argv.push_back(nullptr);
  pid_t child = 0;
  if (posix_spawn(&child, self.c_str(), nullptr, nullptr, argv.data(), environ) != 0) return -1;
  int status = 0;
  // A signal can interrupt the wait while the child is still running, so EINTR means wait again.
  while (waitpid(child, &status, 0) < 0) {
    if (errno != EINTR) return -1;
  }
  // A child ended by a signal has no exit status and also gives -1.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
}  // namespace

ReplayWatcher::ReplayWatcher(const Options& options) : options(options) {
  // The callback holds this, so the destructor has to remove the section before the object goes.
  engine::Report::AddSection("watchedReplays", [this]() -> nlohmann::ordered_json {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const auto& report : watched) list.push_back(report);
    return list;
  });
}

ReplayWatcher::~ReplayWatcher() {
  engine::Report::RemoveSection("watchedReplays");
}

void ReplayWatcher::AfterFrame(const RunTape& tape) {
  const std::optional<int> speed = scenes::watch::TakeRequest();
  // A replay plays the recorded click on WATCH REPLAY too: it starts nothing.
  if (!speed || tape.Playing()) return;
  if (const std::optional<replay::Replay> run = tape.RunSoFar()) Watch(*run, *speed);
}

void ReplayWatcher::Watch(const replay::Replay& run, int speed) {
  // mkdtemp replaces the six X characters in place, so from then on pattern holds the path of the
  // new folder.
  std::string pattern = (fs::temp_directory_path() / "laneshift-watch-XXXXXX").string();
  if (!::mkdtemp(pattern.data())) {
    engine::Debug::LogWarning("WATCH REPLAY: no folder for the run's replay");
    return;
  }
  const std::string replayPath = engine::JoinPath(pattern, "run.replay");
  const std::string reportPath = engine::JoinPath(pattern, "report.json");
  if (replay::WriteReplayFile(replayPath, run)) {
    // Scene, seed and length are not passed, because the second process reads them from the replay
    // file.
    std::vector<std::string> args = {"--replay",       replayPath,
                                     "--replay-speed", std::to_string(speed),
                                     "--data-dir",     engine::Application::PersistentDataPath(),
                                     "--report",       reportPath};
    // Passed only when set, since the command line refuses an empty folder.
    if (!options.assetsDir.empty()) args.insert(args.end(), {"--assets", options.assetsDir});
    if (engine::Application::IsHeadless()) {
      args.push_back("--headless");
    } else {
      args.insert(args.end(), {"--width", std::to_string(options.width), "--height",
                               std::to_string(options.height)});
      if (options.fullscreen) args.push_back("--fullscreen");
    }
    const int status = RunGame(args);
    // A bad status is only a warning; a report the child managed to write is still read.
    if (status != 0)
      engine::Debug::LogWarning("WATCH REPLAY: the replay ended with status " +
                                std::to_string(status));
    if (const auto text = engine::ReadFile(reportPath)) {
      // With exceptions turned off, malformed text yields a discarded value, which is then left
      // out.
      auto report = nlohmann::ordered_json::parse(*text, nullptr, false);
      if (!report.is_discarded()) watched.push_back(std::move(report));
    }
  }
  // Runs after a failed write too, so the folder does not stay behind; the error code keeps a
  // failed removal from throwing.
  std::error_code ec;
  fs::remove_all(pattern, ec);
}

}  // namespace app
