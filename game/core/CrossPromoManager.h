#pragma once
// Cross-promotion records carried in the progress record. The save file stores them; nothing in
// the game fills or reads them.
#include <string>
#include <vector>

class CrossBannerAdData {
 public:
  CrossBannerAdData() = default;
  // The id stays empty.
  CrossBannerAdData(std::string gameName, std::string playAppUrl, std::string iconUrl)
      : GameName(std::move(gameName)),
        PlayAppUrl(std::move(playAppUrl)),
        IconUrl(std::move(iconUrl)) {}
  bool operator==(const CrossBannerAdData&) const = default;

  std::string CrossPromoBannerId;
  std::string GameName;
  std::string PlayAppUrl;
  std::string IconUrl;
};

class CrossIconAdData {
 public:
  CrossIconAdData() = default;
  // The id stays empty.
  CrossIconAdData(std::string gameName, std::string playAppUrl, std::string iconUrl)
      : GameName(std::move(gameName)),
        PlayAppUrl(std::move(playAppUrl)),
        IconUrl(std::move(iconUrl)) {}
  bool operator==(const CrossIconAdData&) const = default;

  std::string CrossPromoIconId;
  std::string GameName;
  std::string PlayAppUrl;
  std::string IconUrl;
};

class CrossVideoAdData {
 public:
  CrossVideoAdData() = default;
  // The id stays empty.
  CrossVideoAdData(std::string gameName, std::string playAppUrl, std::string videoUrl)
      : GameName(std::move(gameName)),
        PlayAppUrl(std::move(playAppUrl)),
        VideoUrl(std::move(videoUrl)) {}
  bool operator==(const CrossVideoAdData&) const = default;

  std::string CrossPromoVideoId;
  std::string GameName;
  std::string PlayAppUrl;
  std::string VideoUrl;
};

// Member order is the save file's order.
class CrossPromoManager {
 public:
  bool operator==(const CrossPromoManager&) const = default;

  int VersionNumber = 0;
  std::string MyAppPageUrl;
  std::vector<CrossBannerAdData> BannerAdData;
  std::vector<CrossIconAdData> IconAdData;
  std::vector<CrossVideoAdData> VideoAdData;
};
