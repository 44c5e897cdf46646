// Feeds arbitrary bytes to the stored settings as their file "prefs.json". A file the settings
// refuse is kept aside byte for byte under one "prefs.json.damaged…" name and the settings start
// empty. A file they take is not touched by reading it, and keeps every value through a save and
// a restart: each key answers the same int, float and string afterwards, the saved file holds the
// same values, and saving again writes the same text.
#include <cstring>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/platform/Prefs.h"
#include "fuzz/FuzzSupport.h"

namespace {

using engine::Prefs;

// A key the harness sets and deletes again to make the settings save.
constexpr const char* kProbe = "fuzz.probe";
// A refused file is kept aside under a name that starts with this.
constexpr const char* kDamaged = "prefs.json.damaged";

struct Answers {
  bool has = false;
  int asInt = 0;
  float asFloat = 0;
  std::string asString;

  bool operator==(const Answers& o) const {
    return has == o.has && asInt == o.asInt &&
           std::memcmp(&asFloat, &o.asFloat, sizeof asFloat) == 0 && asString == o.asString;
  }
};

std::map<std::string, Answers> Ask(const nlohmann::json& keys) {
  std::map<std::string, Answers> answers;
  for (auto it = keys.begin(); it != keys.end(); ++it) {
    const std::string& key = it.key();
    answers[key] = {Prefs::HasKey(key), Prefs::GetInt(key, -7), Prefs::GetFloat(key, -7.5f),
                    Prefs::GetString(key, "(no string)")};
  }
  return answers;
}

void Save() {
  Prefs::SetInt(kProbe, 1);
  Prefs::DeleteKey(kProbe);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  const auto& scratch = fuzz_support::DataFolderScratch();
  const std::string_view text = fuzz_support::Text(bytes, size);
  for (const std::string& kept : scratch.Starting(kDamaged)) scratch.Remove(kept);
  scratch.Write("prefs.json", text);
  Prefs::Reload();

  const bool probeKnown = Prefs::HasKey(kProbe);  // the first access reads the file
  const auto kept = scratch.Starting(kDamaged);
  FUZZ_EXPECT(kept.size() <= 1);
  // The file is refused exactly when its text is.
  nlohmann::json read;
  FUZZ_EXPECT(Prefs::ReadText(text, read) == kept.empty());
  if (!kept.empty()) {
    FUZZ_EXPECT(scratch.Read(kept.front()) == text);
    FUZZ_EXPECT(!scratch.Exists("prefs.json"));
    FUZZ_EXPECT(!probeKnown);
    Prefs::SetInt(kProbe, 1);
    const auto saved = nlohmann::json::parse(scratch.Read("prefs.json"), nullptr, false);
    FUZZ_EXPECT(saved == nlohmann::json({{kProbe, 1}}));
    return 0;
  }
  FUZZ_EXPECT(scratch.Read("prefs.json") == text);

  // Only an object is taken, so the harness can list the keys the settings should know.
  nlohmann::json original = nlohmann::json::parse(text, nullptr, false);
  FUZZ_EXPECT(original.is_object() && original == read);
  original.erase(kProbe);
  const auto before = Ask(original);

  Save();
  const std::string written = scratch.Read("prefs.json");
  FUZZ_EXPECT(nlohmann::json::parse(written, nullptr, false) == original);
  FUZZ_EXPECT(Ask(original) == before);

  Prefs::Reload();
  FUZZ_EXPECT(Ask(original) == before);
  Save();
  FUZZ_EXPECT(scratch.Read("prefs.json") == written);
  return 0;
}
