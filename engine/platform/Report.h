#pragma once
// Sections of the headless run report. A live controller registers a provider under a section
// name while it exists (and removes it when it goes); the command line calls every provider at
// the end of a run. A provider answers null when it has nothing to say.
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

namespace engine {

class Report {
 public:
  using Provider = std::function<nlohmann::ordered_json()>;
  static void AddSection(const std::string& name, Provider provider);
  static void RemoveSection(const std::string& name);
  // Every section whose provider answered a non-null value, in registration order.
  static nlohmann::ordered_json Collect();
};

}  // namespace engine
