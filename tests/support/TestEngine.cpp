/*
 * Gives each test its own data folder and points the engine's persistent data at it before the
 * preferences are loaded.
 */
#include "tests/support/TestEngine.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "engine/platform/Application.h"
#include "engine/platform/Prefs.h"

namespace testing_support {

TempFolder::TempFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "laneshift-test-XXXXXX").string();
  // mkdtemp fills in the pattern in place; on failure path stays empty and the destructor removes
  // nothing.
  if (char* made = ::mkdtemp(pattern.data())) path = made;
}

TempFolder::~TempFolder() {
  std::error_code ec;
  if (!path.empty()) std::filesystem::remove_all(path, ec);
}

EngineTest::EngineTest() {
  engine::Debug::SetEcho(false);
  engine::Debug::ResetCounts();
  engine::Application::PersistentDataPath(data.Path());
  engine::Application::Headless(true);
  engine::Prefs::Reload();
}

EngineTest::~EngineTest() {
  engine::Prefs::Reload();
}

void EngineTest::StepSeconds(float seconds, float delta) {
  // Rounds to whole frames: 0.5 seconds at 1/60 gives 30.
  Step(static_cast<int>(std::lround(seconds / delta)), delta);
}

}  // namespace testing_support
