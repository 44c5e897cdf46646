/*
 * Fills a GameBrand from a JSON asset: Load leaves the reading to the engine's resource loader,
 * and from_json checks and copies the members.
 */
#include "game/audio/GameBrand.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/platform/ResourcesJson.h"

namespace {

// A missing key leaves the field at its initial value; a value of the wrong kind, null included,
// makes get throw.
template <class T>
void Read(const nlohmann::json& json, const char* key, T& out) {
  if (auto it = json.find(key); it != json.end()) out = it->get<T>();
}

}  // namespace

GameBrand GameBrand::Load(std::string_view resourceName) {
  return engine::LoadResource<GameBrand>(resourceName);
}

// Members are stored one by one, so a throw midway leaves the earlier ones changed in the object.
void from_json(const nlohmann::json& json, GameBrand& b) {
  // Anything but an object would read as "no members" and pass unnoticed.
  if (!json.is_object()) throw std::invalid_argument("the asset is not a JSON object");
  if (auto it = json.find("Account"); it != json.end()) {
    const int value = it->get<int>();
    // Checked before the cast, because a cast would turn 0 or 4 into a Brand that has no
    // enumerator.
    if (value < 1 || value > 3) throw std::invalid_argument("Account must be 1, 2 or 3");
    b.Account = static_cast<Brand>(value);
  }
  Read(json, "BunldeCode", b.BunldeCode);
  Read(json, "VersionCode", b.VersionCode);
  Read(json, "GameNameInBuild", b.GameNameInBuild);
  Read(json, "PackageName", b.PackageName);
  Read(json, "BrandLogo", b.BrandLogo);
  Read(json, "GameIcon", b.GameIcon);
  Read(json, "privacyUrl", b.privacyUrl);
  Read(json, "MoreGameURl", b.MoreGameURl);
  Read(json, "PrivacyText", b.PrivacyText);
  Read(json, "AppId", b.AppId);
  Read(json, "BannerId", b.BannerId);
  Read(json, "InterstitialId", b.InterstitialId);
  Read(json, "RewardedId", b.RewardedId);
  Read(json, "HelioAppId", b.HelioAppId);
  Read(json, "HelioBannerId", b.HelioBannerId);
  Read(json, "HelioInterstitialId", b.HelioInterstitialId);
  Read(json, "HelioRewardedId", b.HelioRewardedId);
}
