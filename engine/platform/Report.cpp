/*
 * Keeps the sections in one process-wide list that registering, removing and collecting share.
 */
#include "engine/platform/Report.h"

#include <algorithm>
#include <vector>

namespace engine {
namespace {
std::vector<std::pair<std::string, Report::Provider>>& Sections() {
  // Built on first use, so registering works even during static initialisation.
  static std::vector<std::pair<std::string, Report::Provider>> sections;
  return sections;
}
}  // namespace

void Report::AddSection(const std::string& name, Provider provider) {
  // Adding a name again replaces its provider and moves it last.
  RemoveSection(name);
  Sections().emplace_back(name, std::move(provider));
}

void Report::RemoveSection(const std::string& name) {
  std::erase_if(Sections(), [&](const auto& s) { return s.first == name; });
}

nlohmann::ordered_json Report::Collect() {
  nlohmann::ordered_json out = nlohmann::ordered_json::object();
  // A provider must not add or remove sections, which would invalidate this loop.
  for (const auto& [name, provider] : Sections()) {
    if (!provider) continue;
    auto value = provider();
    if (!value.is_null()) out[name] = std::move(value);
  }
  return out;
}

}  // namespace engine
