#pragma once
// One publishing brand's material: logo, privacy text and page, more-games page, and the
// build's identifiers for the kit's tools. Kept as a settings asset under "Brands/"; the
// running game reads only BrandLogo, privacyUrl, MoreGameURl and PrivacyText.
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

enum class Brand { Quelmar = 1, Tavistrel = 2, Orvenno = 3 };

class GameBrand {
 public:
  // The brand asset by resource name ("Brands/Quelmar"); defaults when missing or malformed.
  static GameBrand Load(std::string_view resourceName);

  Brand Account = Brand::Quelmar;
  int BunldeCode = 1;
  float VersionCode = 1.0f;
  std::string GameNameInBuild = "Laneshift";
  std::string PackageName = "com.company.productname";
  std::string BrandLogo;  // sprite name
  std::string GameIcon;   // texture name
  std::string privacyUrl;
  std::string MoreGameURl;
  std::string PrivacyText;
  std::string AppId;
  std::string BannerId;
  std::string InterstitialId;
  std::string RewardedId;
  std::string HelioAppId;
  std::string HelioBannerId;
  std::string HelioInterstitialId;
  std::string HelioRewardedId;
};

void from_json(const nlohmann::json& json, GameBrand& brand);
