/*
 * Turns the settings asset's JSON into one MVL_Settings object and answers the static calls from
 * it. The first Instance() loads the asset through ProcessSingleton, and the getters, the
 * developer-page choice and the bundle check read that same object. The rate-us address is not
 * part of the asset: it sits in a separate string that is empty until a setter fills it.
 */
#include "game/audio/MVL_Settings.h"

#include <cctype>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/audio/AudioListener.h"
#include "engine/core/Singleton.h"
#include "engine/platform/Application.h"
#include "engine/platform/ResourcesJson.h"

namespace {

using Moravel::DevelopmentKit::Brands;

using Loaded = engine::ProcessSingleton<MVL_Settings>;

// Holds the address that both getters return and both setters replace. As a function-local static
// it is built on first use.
std::string& RateUs() {
  static std::string url;
  return url;
}

// Tries the names of the values 0 to count - 1, so count must grow with the enumeration. It bounds
// only the name search: an integer is cast as it stands. A missing key leaves out unchanged.
template <class E>
void ReadEnum(const nlohmann::json& json, const char* key, E& out, int count) {
  auto it = json.find(key);
  if (it == json.end()) return;
  if (it->is_number_integer()) {
    out = static_cast<E>(it->get<int>());
    return;
  }
  const std::string name = it->get<std::string>();  // throws for other types
  for (int i = 0; i < count; ++i)
    if (Moravel::DevelopmentKit::ToString(static_cast<E>(i)) == name) {
      out = static_cast<E>(i);
      return;
    }
  throw std::invalid_argument(std::string(key) + " has no value named " + name);
}

// A missing key keeps the value out already has, here the default from the header; a value that
// cannot be converted to T throws.
template <class T>
void Read(const nlohmann::json& json, const char* key, T& out) {
  if (auto it = json.find(key); it != json.end()) out = it->get<T>();
}

// Percent-encodes all but the characters an identifier is made of.
std::string QueryValue(const std::string& text) {
  static const char* hex = "0123456789ABCDEF";
  std::string out;
  // The bytes must be unsigned: isalnum is undefined for negative values, and a negative c >> 4
  // would index before the hex digits.
  for (unsigned char c : text) {
    if (std::isalnum(c) || c == '.' || c == '_' || c == '-') {
      out += char(c);
    } else {
      // The high four bits give the first digit and the low four the second: a slash, 0x2F,
      // becomes %2F.
      out += '%';
      out += hex[c >> 4];
      out += hex[c & 15];
    }
  }
  return out;
}

}  // namespace

void from_json(const nlohmann::json& json, MVL_Settings& s) {
  // Anything but an object would read as "no members" and pass unnoticed.
  if (!json.is_object()) throw std::invalid_argument("the asset is not a JSON object");
  // Each read writes straight into s, so an exception further down leaves the earlier members
  // already changed.
  Read(json, "ProjectID", s.ProjectID);
  Read(json, "ProjectName", s.ProjectName);
  Read(json, "CompanyName", s.CompanyName);
  Read(json, "BundleIdentifier", s.BundleIdentifier);
  Read(json, "ProjectVersion", s.ProjectVersion);
  ReadEnum(json, "Brand", s.Brand, 3);
  ReadEnum(json, "Category", s.Category, 3);
  ReadEnum(json, "Platform", s.Platform, 3);
  Read(json, "FadeTransition", s.FadeTransition);
  Read(json, "FadeSpeed", s.FadeSpeed);
  Read(json, "DefaultTimeScale", s.DefaultTimeScale);
  Read(json, "PauseTimeScale", s.PauseTimeScale);
  Read(json, "LockLevels", s.LockLevels);
  Read(json, "PlayableLevels", s.PlayableLevels);
  Read(json, "LockPlayers", s.LockPlayers);
  Read(json, "TotalPlayers", s.TotalPlayers);
}

MVL_Settings* MVL_Settings::Instance() {
  return &Loaded::Get([] { return engine::LoadResource<MVL_Settings>(ResourceName); });
}

void MVL_Settings::ResetForTests() {
  Loaded::Reset();
  // The address lives outside the loaded object, so resetting the singleton alone would carry it
  // into the next test.
  RateUs().clear();
}

float MVL_Settings::GetDefaultTimeScale() {
  return Instance()->DefaultTimeScale;
}

float MVL_Settings::GetPausedTimeScale() {
  return Instance()->PauseTimeScale;
}

void MVL_Settings::SetAudioListener(float vol) {
  engine::AudioListener::Volume(vol);
}

const std::string& MVL_Settings::RateUs_Google() {
  return RateUs();
}

void MVL_Settings::RateUs_Google(std::string value) {
  RateUs() = std::move(value);
}

const std::string& MVL_Settings::GetRateUsUrl() {
  return RateUs();
}

void MVL_Settings::SetRateUsURLs() {
  RateUs() = "https://play.google.com/store/apps/details?id=" +
             QueryValue(engine::Application::Identifier());
}

std::string MVL_Settings::DetermineBrand() {
  switch (Instance()->Brand) {
    case Brands::Quelmar:
      return "https://play.google.com/store/apps/developer?id=Quelmar+Games";
    case Brands::Tavistrel:
      return "https://play.google.com/store/apps/developer?id=Tavistrel+Studio";
    case Brands::Brisvale:
      return "https://play.google.com/store/apps/developer?id=Brisvale+Interactive";
  }
  // Reached when Brand holds a number outside the three cases, which an integer in the asset can
  // produce.
  return {};
}

std::string MVL_Settings::GetMoreGameUrl() {
  return DetermineBrand();
}

bool MVL_Settings::ValidateBundleIdentifier(const std::string& brand, std::string& errorMessage) {
  if (IsBundleIDValid()) {
    errorMessage.clear();
    return true;
  }
  errorMessage =
      "Please set a valid bundle identifier for the selected brand in the project's player "
      "settings.";
  return false;
}

bool MVL_Settings::IsBundleIDValid() {
  const std::string_view name = Moravel::DevelopmentKit::ToString(Instance()->Brand);
  // An empty string is found in every identifier, so a brand without a name would otherwise pass.
  if (name.empty()) return false;
  const std::string& identifier = engine::Application::Identifier();
  if (identifier.empty()) return false;
  // Only the brand name is lowered, not the identifier: a brand named Quelmar matches
  // com.quelmar.game but not com.Quelmar.game.
  std::string lower(name);
  for (char& c : lower) c = char(std::tolower(static_cast<unsigned char>(c)));
  return identifier.find(lower) != std::string::npos;
}
