/*
 * Gathers the settings, the project record and the helpers behind static members of SharedUtils,
 * so callers need no object. The settings are static inline fields: one value for the whole
 * program, open to change from anywhere and without a lock. The record is a ProjectMeta owning
 * lists of results per platform and kind of sync. GetMeta answers it by value, so editing the
 * answer leaves the record itself as it was. The log and error helpers come in two sets, told
 * apart by the suffixes _CWT and _CLW.
 */
#pragma once
// The publisher's shared project utilities: project-wide settings, the project record kept by
// the kit's tools beside the project settings, store links per platform, an error-word test
// for service answers and prefixed log helpers. Main thread only.
#include <optional>
#include <string>
#include <vector>

namespace Stellmark::Shared {

// The enums here write out their numbers, so a name inserted in the middle does not shift the
// others; keep that when adding one.
enum class Orientation { Landscape = 0, Portrait = 1 };
enum class Brands { Kelderon = 0, Pallomar = 1, Zentivo = 2, Umbrisk = 3 };
enum class Platforms { Google = 0, Apple = 1, Amazon = 2, HDP = 3 };
enum class ProjectCategory {
  Action = 0,
  Adventure = 1,
  Arcade = 2,
  Board = 3,
  Card = 4,
  Casino = 5,
  Casual = 6,
  Education = 7,
  Music = 8,
  Puzzle = 9,
  Racing = 10,
  RolePlaying = 11,
  Simulation = 12,
  Sports = 13,
  Strategy = 14,
  Trivia = 15,
  Word = 16
};
enum class PlacementTypes { Network = 0, CrossPromo = 1, Both = 2 };
enum class PlacementNames {
  MainMenu = 0,
  LevelSelection = 1,
  PlayerSelection = 2,
  LoadingScreen = 3,
  PauseScreen = 4,
  LevelComplete = 5,
  LevelFailed = 6
};
// Counts from 1, unlike the other enums, so a value-initialised AdTypes{} is 0 and matches no
// name.
enum class AdTypes {
  ICON = 1,
  INTERSTITIAL = 2,
  NATIVE = 3,
  VIDEO = 4,
  BANNER = 5,
  REWARDED = 6,
  INTERSTITIALVIDEO = 7,
  NATIVEVIDEO = 8
};

class ProjectComplete {
 public:
  ProjectComplete() = default;
  ProjectComplete(std::string platform, std::string syncType, bool synced)
      : Platform(std::move(platform)), SyncType(std::move(syncType)), IsSynced(synced) {}
  std::string Platform;
  std::string SyncType;
  bool IsSynced = false;
};

// The three-argument constructor leaves SyncCounter at 0 and FileName empty; both are filled in
// afterwards.
class AdComplete {
 public:
  AdComplete() = default;
  AdComplete(std::string platform, std::string syncType, bool synced)
      : Platform(std::move(platform)), SyncType(std::move(syncType)), IsSynced(synced) {}
  std::string Platform;
  std::string SyncType;
  bool IsSynced = false;
  int SyncCounter = 0;
  std::vector<std::string> FileName;
};

// Takes its lists by value and moves them in, so a caller that passes a temporary or a moved list
// pays for no copy.
class ProjectMeta {
 public:
  ProjectMeta() = default;
  ProjectMeta(int id, std::string version, std::vector<ProjectComplete> checkList,
              std::vector<AdComplete> adList)
      : ProjectId(id),
        ProjectVersion(std::move(version)),
        CheckList(std::move(checkList)),
        AdCompleted(std::move(adList)) {}
  // AdCompleted stays unset.
  ProjectMeta(int id, std::string version) : ProjectId(id), ProjectVersion(std::move(version)) {}
  int ProjectId = 0;
  std::string ProjectVersion;
  std::vector<ProjectComplete> CheckList;
  // Unset and empty are different states: the four-argument constructor sets it even when given an
  // empty list, the other two leave it unset. Test has_value before reading.
  std::optional<std::vector<AdComplete>> AdCompleted;
};

class MediationData {
 public:
  MediationData() = default;
  MediationData(std::string key, std::string platform)
      : MediationKey(std::move(key)), Platform(std::move(platform)) {}
  std::string MediationKey;
  std::string Platform;
};

// A marker for the kit's tools.
class LoadProjectSetting {};

class SharedUtils {
 public:
  enum class SyncTypes {
    Project = 0,
    Icon = 1,
    Interstitial = 2,
    Placements = 3,
    IdFetch = 4,
    NetworkData = 5,
    Video = 6,
    CPId = 7,
    InterstitialVideo = 8
  };
  static const char* ToString(SyncTypes type);

  // GetProjectId hands this on unchecked, so callers see -1 until an id is assigned. A
  // default-made ProjectMeta starts at 0 instead.
  static inline int ProjectID = -1;
  static inline std::string Signature;
  static inline bool EnableLogs = false;
  static inline bool TestAds = false;
  static inline Brands Brand = Brands::Umbrisk;
  // A setting, not a detection: GetCurrentPlatform answers whatever stands here, which is Google
  // until something else is assigned.
  static inline Platforms Platform = Platforms::Google;
  static inline ProjectCategory Category = ProjectCategory::Arcade;

  // Store hosts: configuration of the build.
  static inline std::string GoogleStore = "https://play.google.com/store/apps/details";
  static inline std::string AppleStore = "itms-apps://itunes.apple.com";
  static inline std::string AmazonStore = "https://www.amazon.com/gp/mas/dl/android";

  static int GetProjectId() { return ProjectID; }
  static std::string GetSavePath();
  static bool GDPRConsent();
  // The project record, or none when the file is missing (or unreadable, with a warning).
  static std::optional<ProjectMeta> GetMeta();
  static bool IsSynced(SyncTypes syncType, const std::string& platform, bool isInterstitial);
  static Orientation GameOrientation();
  static Platforms GetCurrentPlatform() { return Platform; }
  // The store page of appID for a platform; empty for HDP. The id is percent-encoded.
  static std::string StoreAddress(Platforms platform, const std::string& appID);
  static void OpenAppURL(const std::string& appID);
  static bool HasError_CWT(const std::string& query);
  static bool HasError_CLW(const std::string& query, bool ignore);
  static void ShowMessage_CWT(const std::string& message);
  static void ShowWarning_CWT(const std::string& message);
  static void ShowError_CWT(const std::string& message);
  static void ShowMessage_CLW(const std::string& message);
  static void ShowWarning_CLW(const std::string& message);
  static void ShowError_CLW(const std::string& message);
};

}  // namespace Stellmark::Shared
