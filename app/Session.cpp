/*
 * Sets up a run before its first frame and turns its outcome into a JSON report after the last
 * one. Prepare fills in engine-wide settings and adds scenes and report sections; BuildReport
 * later collects those sections beside the run's own counts, and WriteReport sends the text out.
 * Prepare has to come first, or the report lacks the sections it adds.
 */
#include "app/Session.h"

#include <cstdio>

#include "app/ReportOutput.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Application.h"
#include "engine/platform/Report.h"
#include "engine/ui/UISystem.h"
#include "scenes/RunSetup.h"
#include "scenes/Scenes.h"

namespace app {

// The store identity of this build; the kit settings and the brand name the same one.
constexpr const char* kApplicationIdentifier = "com.quelmar.laneshift";

bool Prepare(const Options& options) {
  engine::Application::Identifier(kApplicationIdentifier);
  if (!options.dataDir.empty()) engine::Application::PersistentDataPath(options.dataDir);
  if (!options.assetsDir.empty()) engine::Application::AssetsPath(options.assetsDir);
  // With no seed given a fixed one is used, so such runs start from the same random state.
  engine::Random::Seed(options.seed.value_or(20261223));
  scenes::UseAutopilot(options.autopilot);
  // Nobody sees a headless run's roadsides.
  scenes::DressRoadsides(!engine::Application::IsHeadless());
  scenes::WatchPlayerFrame(options.report.has_value());
  scenes::RegisterAll();
  scenes::AddSaveReportSection();
  engine::Report::AddSection("texts", []() -> nlohmann::ordered_json {
    nlohmann::ordered_json texts = nlohmann::ordered_json::object();
    if (engine::UISystem* ui = engine::UISystem::Find())
      for (auto& [name, text] : ui->VisibleTexts()) texts[name] = text;
    return texts;
  });
  // Has to follow RegisterAll, since a scene not yet registered would be refused here.
  if (!engine::SceneManager::IsRegistered(options.scene)) {
    std::string known;
    for (const auto& name : engine::SceneManager::RegisteredNames()) known += " " + name;
    std::fprintf(stderr, "laneshift: unknown scene '%s' (known:%s)\n", options.scene.c_str(),
                 known.c_str());
    return false;
  }
  engine::SceneManager::LoadScene(options.scene);
  return true;
}

nlohmann::ordered_json BuildReport(const RunStats& stats) {
  nlohmann::ordered_json report;
  report["scene"] = engine::SceneManager::ActiveSceneName();
  report["frames"] = stats.frames;
  report["simulatedSeconds"] = stats.simulatedSeconds;
  report["wallSeconds"] = stats.wallSeconds;
  const auto counts = engine::Debug::Counts();
  report["log"] = {{"log", counts[0]}, {"warning", counts[1]}, {"error", counts[2]}};
  // Kept in a variable because items() only refers to its object. A section named like a key
  // above, such as frames, replaces that value.
  nlohmann::ordered_json sections = engine::Report::Collect();
  for (auto& [name, section] : sections.items()) report[name] = section;
  return report;
}

bool WriteReport(const Options& options, const RunStats& stats) {
  // A run without --report counts as a success, so callers can fold this result into their exit
  // code.
  if (!options.report) return true;
  const std::string text = BuildReport(stats).dump(2) + "\n";
  std::string why;
  if (WriteReportText(*options.report, text, why)) return true;
  const std::string target = *options.report == "-" ? "standard output" : *options.report;
  std::fprintf(stderr, "laneshift: cannot write the report to %s: %s\n", target.c_str(),
               why.c_str());
  return false;
}

}  // namespace app
