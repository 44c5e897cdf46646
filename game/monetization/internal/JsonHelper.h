#pragma once
// JSON form of an array as a wrapper object {"Data": [...]}. T needs nlohmann's to_json and
// from_json. FromJson answers an empty array for text that is not such a wrapper.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace Stellmark::Shared {

class JsonHelper {
 public:
  template <class T>
  static std::string ToJson(const std::vector<T>& array, bool prettyPrint = false) {
    nlohmann::json wrapper{{"Data", array}};
    return wrapper.dump(prettyPrint ? 4 : -1);
  }

  template <class T>
  static std::vector<T> FromJson(const std::string& json) {
    auto wrapper = nlohmann::json::parse(json, nullptr, false);
    if (wrapper.is_discarded() || !wrapper.is_object()) return {};
    auto it = wrapper.find("Data");
    if (it == wrapper.end() || !it->is_array()) return {};
    try {
      return it->get<std::vector<T>>();
    } catch (const std::exception&) {
      return {};
    }
  }
};

}  // namespace Stellmark::Shared
