#pragma once
// Fixture of the catalogue tests: a fresh engine and log capture, and a temporary assets folder
// with an empty "catalogue" folder in place of the shipped one (kept in shippedAssets).
#include <string>
#include <vector>

#include "engine/platform/Application.h"
#include "engine/platform/FileSystem.h"
#include "tests/support/TestEngine.h"

class CatalogueTest : public testing_support::EngineTest {
 protected:
  CatalogueTest() : shippedAssets(engine::Application::AssetsPath()) {
    engine::Application::AssetsPath(assets.Path());
    engine::MakeDirectories(assets.File("catalogue"));
  }
  ~CatalogueTest() override { engine::Application::AssetsPath(shippedAssets); }

  void Write(const std::string& name, const std::string& text) const {
    ASSERT_TRUE(engine::WriteFileAtomic(assets.File("catalogue/" + name), text));
  }
  void UseShippedAssets() const { engine::Application::AssetsPath(shippedAssets); }
  std::vector<std::string> Warnings() const {
    std::vector<std::string> out;
    for (const auto& line : log.Lines())
      if (line.level == engine::LogLevel::Warning) out.push_back(line.text);
    return out;
  }

  std::string shippedAssets;
  testing_support::TempFolder assets;
};
