#pragma once
// The kit's project settings asset "Moravel/Cranlow/MVLSettings": time scales of normal play
// and of the pause screen, the publishing brand and the store addresses of the rate-us and
// more-games buttons. Loaded once per run on first use and never written back; a missing or
// malformed asset gives the defaults below (the resources store logs why).
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "game/core/DevelopmentKitEnums.h"

class MVL_Settings {
 public:
  static constexpr const char* CLWSettingsAssetName = "MVLSettings";
  static constexpr const char* CLWSettingsPath = "Resources/Moravel/Cranlow";
  static constexpr const char* CLWSettingsAssetExtension = ".asset";
  static constexpr const char* ResourceName = "Moravel/Cranlow/MVLSettings";

  static MVL_Settings* Instance();
  // Forgets the loaded asset, so the next Instance() loads it again.
  static void ResetForTests();

  static float GetDefaultTimeScale();
  static float GetPausedTimeScale();
  static void SetAudioListener(float vol);
  static const std::string& RateUs_Google();
  static void RateUs_Google(std::string value);
  static const std::string& GetRateUsUrl();
  // The store's developer page of Instance()->Brand; empty for a value without a page.
  static std::string DetermineBrand();
  static std::string GetMoreGameUrl();
  // The kit's build-time check: IsBundleIDValid(); errorMessage is cleared when it passes and
  // asks for a valid bundle identifier when it fails. brand is not used.
  static bool ValidateBundleIdentifier(const std::string& brand, std::string& errorMessage);
  // Whether the application identifier contains the brand's name in lower case.
  static bool IsBundleIDValid();

  // Sets RateUs_Google to this application's store details page (query key "id").
  void SetRateUsURLs();

  int ProjectID = 0;
  std::string ProjectName;
  std::string CompanyName;
  std::string BundleIdentifier;
  std::string ProjectVersion;
  Moravel::DevelopmentKit::Brands Brand = Moravel::DevelopmentKit::Brands::Quelmar;
  Moravel::DevelopmentKit::ProjectCategory Category =
      Moravel::DevelopmentKit::ProjectCategory::Arcade;
  Moravel::DevelopmentKit::Platforms Platform = Moravel::DevelopmentKit::Platforms::Android;
  bool FadeTransition = true;
  float FadeSpeed = 1.5f;
  float DefaultTimeScale = 1.0f;
  float PauseTimeScale = 0.01f;
  bool LockLevels = true;
  int PlayableLevels = 10;
  bool LockPlayers = true;
  int TotalPlayers = 3;
};

// Enumerations are read as their int value or their enumerator name.
void from_json(const nlohmann::json& json, MVL_Settings& settings);
