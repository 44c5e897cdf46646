#pragma once
// Shared fixture: a fresh engine, a temporary data folder and a log capture per test.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace testing_support {

// A folder under the system's temporary folder, removed with its contents on destruction.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  const std::string& Path() const { return path; }
  std::string File(const std::string& name) const { return path + "/" + name; }

 private:
  std::string path;
};

class EngineTest : public ::testing::Test {
 protected:
  EngineTest();
  ~EngineTest() override;

  // Runs frames with the fixed frame delta.
  void Step(int frames = 1, float delta = 1.0f / 60.0f) { engine.RunFrames(frames, delta); }
  void StepSeconds(float seconds, float delta = 1.0f / 60.0f);

  TempFolder data;
  engine::LogCapture log;
  engine::Engine engine;
};

}  // namespace testing_support
