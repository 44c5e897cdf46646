/*
 * Small helpers around a project record on disk, store addresses, reply texts and logging.
 * IsSynced goes through GetMeta, which reads and parses the record anew on each call, so a changed
 * file is noticed at once. A record that is missing or malformed comes back as no value, and
 * IsSynced then answers false. OpenAppURL relies on StoreAddress to encode the id, and the Show
 * helpers share one switch in Write.
 */
#include "game/monetization/internal/SharedUtils.h"

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/BoundedFile.h"
#include "engine/platform/BoundedJson.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/Prefs.h"

namespace Stellmark::Shared {

void from_json(const nlohmann::json& j, ProjectComplete& r) {
  r.Platform = j.value("Platform", r.Platform);
  r.SyncType = j.value("SyncType", r.SyncType);
  r.IsSynced = j.value("IsSynced", r.IsSynced);
}

void from_json(const nlohmann::json& j, AdComplete& r) {
  r.Platform = j.value("Platform", r.Platform);
  r.SyncType = j.value("SyncType", r.SyncType);
  r.IsSynced = j.value("IsSynced", r.IsSynced);
  r.SyncCounter = j.value("SyncCounter", r.SyncCounter);
  r.FileName = j.value("FileName", r.FileName);
}

void from_json(const nlohmann::json& j, ProjectMeta& r) {
  r.ProjectId = j.value("ProjectId", r.ProjectId);
  r.ProjectVersion = j.value("ProjectVersion", r.ProjectVersion);
  r.CheckList = j.value("CheckList", r.CheckList);
  // Filled only from an array; a null or any other type leaves the list unset instead of throwing,
  // and IsSynced treats an unset list as no match.
  if (auto it = j.find("AdCompleted"); it != j.end() && it->is_array())
    r.AdCompleted = it->get<std::vector<AdComplete>>();
}

// The enum's value is the index, so the names must stay in the enum's order. IsSynced compares
// them with the text in the record, so renaming one stops existing entries from matching.
const char* SharedUtils::ToString(SyncTypes type) {
  static constexpr const char* names[] = {"Project",    "Icon",    "Interstitial",
                                          "Placements", "IdFetch", "NetworkData",
                                          "Video",      "CPId",    "InterstitialVideo"};
  const auto i = static_cast<int>(type);
  return i >= 0 && i < 9 ? names[i] : "";
}

std::string SharedUtils::GetSavePath() {
  const std::filesystem::path data(engine::Application::AssetsPath());
  // A trailing slash leaves the path without a file name, and the first parent_path then removes
  // just the slash. "/game/Assets" and "/game/Assets/" therefore both lead to
  // "/game/ProjectSettings/ProjectMeta.asset".
  const std::filesystem::path parent =
      data.has_filename() ? data.parent_path() : data.parent_path().parent_path();
  return parent.string() + "/ProjectSettings" + "/ProjectMeta.asset";
}

bool SharedUtils::GDPRConsent() {
  // Consent is exactly a stored 1; a setting that was never written reads as 0 and counts as none.
  return engine::Prefs::GetInt("ConsentGiven", 0) == 1;
}

std::optional<ProjectMeta> SharedUtils::GetMeta() {
  const engine::BoundedRead file = engine::ReadBoundedFile(GetSavePath(), engine::kAssetFileLimit);
  // No file is an ordinary case and stays silent; the failures below end in a warning.
  if (file.Missing()) return std::nullopt;
  // A file that exists but cannot be read becomes a discarded value, so it takes the same path as
  // broken JSON.
  auto json = file.text ? engine::ParseBoundedJson(*file.text, engine::kAssetFileLimit)
                        : nlohmann::json(nlohmann::json::value_t::discarded);
  try {
    // The conversion throws when a field has the wrong type; the empty handler lets control fall
    // through to the warning.
    if (!json.is_discarded() && json.is_object()) return json.get<ProjectMeta>();
  } catch (const std::exception&) {
  }
  engine::Debug::LogWarning("ProjectMeta.asset is not a valid project record; ignored");
  return std::nullopt;
}

bool SharedUtils::IsSynced(SyncTypes syncType, const std::string& platform, bool isInterstitial) {
  const auto meta = GetMeta();
  if (!meta) return false;
  const std::string name = ToString(syncType);
  // Generic so that one test serves both lists. An entry counts by being listed under the step's
  // name and the exact platform text.
  auto matches = [&](const auto& e) { return e.SyncType == name && e.Platform == platform; };
  if (isInterstitial) {
    const auto& list = meta->AdCompleted;
    return list && std::any_of(list->begin(), list->end(), matches);
  }
  return std::any_of(meta->CheckList.begin(), meta->CheckList.end(), matches);
}

Orientation SharedUtils::GameOrientation() {
  return engine::Application::Orientation() == engine::ScreenOrientation::Portrait
             ? Orientation::Portrait
             : Orientation::Landscape;
}

namespace {
// Works byte by byte, so a character of several UTF-8 bytes becomes several escapes. The unsigned
// type keeps bytes above 127 from turning into negative arguments or indexes. A space, 32, gives
// hex[2] and hex[0], that is "%20".
std::string PercentEncode(const std::string& text) {
  static constexpr char hex[] = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : text) {
    if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += hex[c >> 4];
      out += hex[c & 15];
    }
  }
  return out;
}

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// Looks for the words anywhere in the text and in any case, so "Mismatched" counts. skipFailed
// drops one word only: "Failed: invalid id" is still an error because of "invalid".
bool HasError(const std::string& query, bool skipFailed) {
  const std::string lower = Lower(query);
  for (const char* word : {"failed", "sorry", "invalid", "mismatch"}) {
    // The string_view makes this a comparison of text; two plain char pointers would compare
    // addresses.
    if (skipFailed && std::string_view(word) == "failed") continue;
    if (lower.find(word) != std::string::npos) return true;
  }
  return false;
}

// Messages, warnings and errors all arrive here and are logged at the same level, or not at all
// while EnableLogs is off.
void Write(const char* prefix, const std::string& message) {
  if (SharedUtils::EnableLogs) engine::Debug::Log(prefix + message);
}
}  // namespace

std::string SharedUtils::StoreAddress(Platforms platform, const std::string& appID) {
  // Encoded so that the id stays a single value in the address: "a&b" becomes "a%26b" and cannot
  // start another parameter.
  const std::string id = PercentEncode(appID);
  switch (platform) {
    case Platforms::Google:
      return GoogleStore + "?id=" + id;
    case Platforms::Apple:
      return AppleStore + "/app/id" + id;
    case Platforms::Amazon:
      return AmazonStore + "?p=" + id;
    // This platform has no store address; the empty result makes OpenAppURL open nothing.
    case Platforms::HDP:
      break;
  }
  return "";
}

void SharedUtils::OpenAppURL(const std::string& appID) {
  const std::string address = StoreAddress(Platform, appID);
  if (!address.empty()) engine::Application::OpenURL(address);
}

bool SharedUtils::HasError_CWT(const std::string& query) {
  return HasError(query, false);
}

bool SharedUtils::HasError_CLW(const std::string& query, bool ignore) {
  return HasError(query, ignore);
}

void SharedUtils::ShowMessage_CWT(const std::string& m) {
  Write("Coinwright: ", m);
}
void SharedUtils::ShowWarning_CWT(const std::string& m) {
  Write("Coinwright: ", m);
}
void SharedUtils::ShowError_CWT(const std::string& m) {
  Write("Coinwright: ", m);
}
void SharedUtils::ShowMessage_CLW(const std::string& m) {
  Write("Cranlow: ", m);
}
void SharedUtils::ShowWarning_CLW(const std::string& m) {
  Write("Cranlow: ", m);
}
void SharedUtils::ShowError_CLW(const std::string& m) {
  Write("Cranlow: ", m);
}

}  // namespace Stellmark::Shared
