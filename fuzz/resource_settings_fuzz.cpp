// Feeds arbitrary bytes to every settings asset of the resources store at once: the ad
// networks' behaviour, both ad adapters' identifiers, the remote configuration's address, the
// sandbox store's failures, the kit's project settings and a brand. Text that is not JSON gives
// each type its defaults with one warning per asset; whatever is read, the values the loaders
// promise to keep in range are in range.
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/platform/Application.h"
#include "engine/platform/ResourcesJson.h"
#include "fuzz/FuzzSupport.h"
#include "game/audio/GameBrand.h"
#include "game/audio/MVL_Settings.h"
#include "game/monetization/AdMobController.h"
#include "game/monetization/HelioAdController.h"
#include "packages/ads/NetworkSettings.h"
#include "packages/iap/IAPSettings.h"
#include "packages/remoteconfig/RemoteConfigSettings.h"

namespace {

using packages::ads::NetworkSettings;
using packages::iap::IAPSettings;
using packages::iap::PurchaseFailureReason;
using packages::remoteconfig::RemoteConfigSettings;

constexpr const char* kAdNetwork = "AdNetworks/AdMob";
constexpr const char* kBrand = "Brands/Quelmar";

// The assets whose loaders do more than parse are read from files; the others from the text.
const char* const kAssetFiles[] = {kAdNetwork, RemoteConfigSettings::AssetName,
                                   MVL_Settings::ResourceName};

bool Within(double value, double low, double high) {
  return std::isfinite(value) && value >= low && value <= high;
}

bool ValidReason(PurchaseFailureReason reason) {
  return static_cast<int>(reason) >= 0 &&
         static_cast<int>(reason) <= static_cast<int>(PurchaseFailureReason::Unknown);
}

// Runs a load and answers how many warnings it wrote.
template <class Load>
int Warnings(Load load) {
  const int before = engine::Debug::Counts()[static_cast<int>(engine::LogLevel::Warning)];
  load();
  return engine::Debug::Counts()[static_cast<int>(engine::LogLevel::Warning)] - before;
}

const fuzz_support::ScratchFolder& Scratch() {
  static const fuzz_support::ScratchFolder scratch;
  static const bool pointed = (engine::Application::AssetsPath(scratch.Path()), true);
  (void)pointed;
  return scratch;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  const auto& scratch = Scratch();
  const std::string_view text = fuzz_support::Text(bytes, size);
  for (const char* asset : kAssetFiles)
    scratch.Write("resources/" + std::string(asset) + ".json", text);
  const bool json = !nlohmann::json::parse(text, nullptr, false).is_discarded();
  // Not JSON: exactly the one warning of the resources store.
  auto expectWarnings = [json](int written) { FUZZ_EXPECT(json || written == 1); };

  NetworkSettings network;
  expectWarnings(Warnings([&] { network = NetworkSettings::Load(kAdNetwork); }));
  FUZZ_EXPECT(Within(network.initializationDelay, 0, 3600));
  FUZZ_EXPECT(Within(network.loadLatency, 0, 3600));
  FUZZ_EXPECT(Within(network.fillRate, 0, 1));
  FUZZ_EXPECT(Within(network.interstitialSeconds, 0, 600));
  FUZZ_EXPECT(Within(network.rewardedSeconds, 0, 600));
  if (!json) {
    const NetworkSettings defaults;
    FUZZ_EXPECT(network.rewardType == defaults.rewardType);
    FUZZ_EXPECT(network.rewardedPlacements == defaults.rewardedPlacements);
    FUZZ_EXPECT(network.seed == defaults.seed);
  }

  RemoteConfigSettings remote;
  Warnings([&] { remote = RemoteConfigSettings::Load(); });
  FUZZ_EXPECT(remote.timeoutSeconds > 0 && remote.timeoutSeconds <= 120);
  if (!json) FUZZ_EXPECT(remote.address == RemoteConfigSettings().address);

  IAPSettings store;
  const int storeWarnings =
      Warnings([&] { store = engine::ParseResource<IAPSettings>(IAPSettings::AssetName, text); });
  expectWarnings(storeWarnings);
  FUZZ_EXPECT(ValidReason(store.failAllReason));
  for (const auto& [id, reason] : store.failures) {
    FUZZ_EXPECT(ValidReason(reason));
    const auto failure = store.FailureFor(id);
    FUZZ_EXPECT(failure && ValidReason(*failure));
  }
  if (!json) FUZZ_EXPECT(!store.failAll && store.failures.empty());

  MVL_Settings::ResetForTests();
  const MVL_Settings* kit = nullptr;
  expectWarnings(Warnings([&] { kit = MVL_Settings::Instance(); }));
  FUZZ_EXPECT(kit != nullptr);
  (void)MVL_Settings::DetermineBrand();
  (void)MVL_Settings::IsBundleIDValid();
  if (!json) FUZZ_EXPECT(kit->ProjectName.empty() && kit->PlayableLevels == 10);

  GameBrand brand;
  expectWarnings(Warnings([&] { brand = engine::ParseResource<GameBrand>(kBrand, text); }));
  FUZZ_EXPECT(static_cast<int>(brand.Account) >= 1 && static_cast<int>(brand.Account) <= 3);
  if (!json) FUZZ_EXPECT(brand.GameNameInBuild == GameBrand().GameNameInBuild);

  using Moravel::Monetization::AdMobController;
  using Moravel::Monetization::HelioAdController;
  expectWarnings(Warnings([text] {
    const auto admob =
        engine::ParseResource<AdMobController>(AdMobController::MobileAdsSettingsFile, text);
    (void)admob.RequestAd();
  }));
  expectWarnings(Warnings([text] {
    const auto helio =
        engine::ParseResource<HelioAdController>(HelioAdController::MobileAdsSettingsFile, text);
    for (int type = 0; type <= 3; ++type) (void)helio.PlacementOf(static_cast<AdType>(type));
  }));
  return 0;
}
