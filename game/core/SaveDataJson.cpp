/*
 * Writes a progress record as JSON and reads it back, using one member list per record type. Each
 * Fields overload hands a visitor the keys and members in turn: Writer adds them to an ordered
 * object, Reader looks them up and assigns them, and both return to Fields for nested records. A
 * reader shares one error string with its nested readers; once it is set, the remaining members
 * are passed over and Read drops its half-filled copy. The seal is made over Write's text, so
 * member order and number format are part of the file format.
 */
#include "game/core/SaveDataJson.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <type_traits>

#include "engine/platform/BoundedFile.h"
#include "engine/platform/BoundedJson.h"

namespace {

using OrderedJson = nlohmann::ordered_json;
using Json = nlohmann::json;

// Lets one Fields template take a const record when writing and a changeable one when reading,
// while still matching exactly one record type.
template <class R, class T>
concept RecordOf = std::same_as<std::remove_const_t<R>, T>;

// Member lists, in file order. One list serves the writer and the reader, so the two cannot
// drift apart.
template <class R, class V>
requires RecordOf<R, PlayerData> || RecordOf<R, LevelData>
void Fields(R& r, V& v) {
  v("isUnlocked", r.isUnlocked);
  v("watchedVideo", r.watchedVideo);
}

template <class R, class V>
requires RecordOf<R, CrossBannerAdData>
void Fields(R& r, V& v) {
  v("CrossPromoBannerId", r.CrossPromoBannerId);
  v("GameName", r.GameName);
  v("PlayAppUrl", r.PlayAppUrl);
  v("IconUrl", r.IconUrl);
}

template <class R, class V>
requires RecordOf<R, CrossIconAdData>
void Fields(R& r, V& v) {
  v("CrossPromoIconId", r.CrossPromoIconId);
  v("GameName", r.GameName);
  v("PlayAppUrl", r.PlayAppUrl);
  v("IconUrl", r.IconUrl);
}

template <class R, class V>
requires RecordOf<R, CrossVideoAdData>
void Fields(R& r, V& v) {
  v("CrossPromoVideoId", r.CrossPromoVideoId);
  v("GameName", r.GameName);
  v("PlayAppUrl", r.PlayAppUrl);
  v("VideoUrl", r.VideoUrl);
}

template <class R, class V>
requires RecordOf<R, CrossPromoManager>
void Fields(R& r, V& v) {
  v("VersionNumber", r.VersionNumber);
  v("MyAppPageUrl", r.MyAppPageUrl);
  v("BannerAdData", r.BannerAdData);
  v("IconAdData", r.IconAdData);
  v("VideoAdData", r.VideoAdData);
}

// A renamed key is no error to the reader: the stored member is simply not found and the field
// keeps its starting value. The seal of such a file no longer matches, though, because the key is
// part of the digested text.
template <class R, class V>
requires RecordOf<R, SaveData>
void Fields(R& r, V& v) {
  v("FirstTime", r.FirstTime);
  v("GameVolume", r.GameVolume);
  v("GamePlayMusic", r.GamePlayMusic);
  v("MainMenuMusic", r.MainMenuMusic);
  v("MusicVolume", r.MusicVolume);
  v("SFXVolume", r.SFXVolume);
  v("SplashSound", r.SplashSound);
  v("RemoveAds", r.RemoveAds);
  v("Level", r.Level);
  v("Coins", r.Coins);
  v("UseSound", r.UseSound);
  v("LastSelectedPlayer", r.LastSelectedPlayer);
  v("LastSelectedLevel", r.LastSelectedLevel);
  v("GameTime", r.GameTime);
  v("UnlockLevels", r.UnlockLevels);
  v("UnlockCars", r.UnlockCars);
  v("PlayersData", r.PlayersData);
  v("LevelDatas", r.LevelDatas);
  v("MoravelAdsCounter", r.MoravelAdsCounter);
  v("MoravelAdsConditionalCounter", r.MoravelAdsConditionalCounter);
  v("CurrentVideoNumber", r.CurrentVideoNumber);
  v("CurrentBannerAdNumber", r.CurrentBannerAdNumber);
  v("CurrentIconAdNumber", r.CurrentIconAdNumber);
  v("MaxSaveIconAdNumber", r.MaxSaveIconAdNumber);
  v("MaxSaveBannerAdNumber", r.MaxSaveBannerAdNumber);
  v("MaxSaveVideoNumber", r.MaxSaveVideoNumber);
  v("IsHasJson", r.IsHasJson);
  v("crossPromo", r.crossPromo);
  v("hashOfSaveData", r.hashOfSaveData);
}

// nlohmann stores numbers as doubles; going through the float's shortest text makes 0.7f print
// as 0.7 instead of 0.699999988079071. A non-finite value would print as null, which no reader
// accepts, so it is written as 0.
double FloatForJson(float value) {
  if (!std::isfinite(value)) return 0.0;
  // The shortest text of a float is well under 32 characters, so the conversion cannot run out of
  // room.
  char text[32];
  const auto printed = std::to_chars(text, text + sizeof text, value);
  double result = 0.0;
  // Parsed as a double on purpose: "0.7" gives the double nearest to 0.7, which prints as 0.7
  // again.
  std::from_chars(text, printed.ptr, result);
  return result;
}

// The visitor that fills one JSON object. The member's type picks the overload, so a member of a
// new type needs an overload here and one in Reader.
class Writer {
 public:
  explicit Writer(OrderedJson& out) : out(out) {}

  // emplace keeps the value already there, so a key listed twice in Fields would be written with
  // its first value.
  void operator()(const char* key, int value) { out.emplace(key, value); }
  void operator()(const char* key, bool value) { out.emplace(key, value); }
  void operator()(const char* key, float value) { out.emplace(key, FloatForJson(value)); }
  void operator()(const char* key, const std::string& value) { out.emplace(key, value); }
  template <class T>
  void operator()(const char* key, const std::vector<T>& list) {
    // Made an array explicitly, so that an empty list is written as [] and not as null, which the
    // reader refuses for a list.
    OrderedJson array = OrderedJson::array();
    for (const T& item : list) array.push_back(Object(item));
    out.emplace(key, std::move(array));
  }
  void operator()(const char* key, const CrossPromoManager& value) {
    out.emplace(key, Object(value));
  }

  // Each record gets an object and a Writer of its own, so nested keys land in the nested object
  // and not in the parent's.
  template <class R>
  static OrderedJson Object(const R& record) {
    OrderedJson object = OrderedJson::object();
    Writer writer(object);
    Fields(record, writer);
    return object;
  }

 private:
  OrderedJson& out;
};

// The visitor that fills a record from one JSON object. It holds references to the object and the
// error string, so both must outlive it. The path is the prefix for messages: with
// "PlayersData[2]." a failure reads "member PlayersData[2].watchedVideo is not an int32".
class Reader {
 public:
  Reader(const Json& in, std::string path, std::string& error)
      : in(in), path(std::move(path)), error(error) {}

  void operator()(const char* key, int& value) {
    const Json* member = Find(key);
    if (!member) return;
    // The unsigned test comes first because is_number_integer is also true for unsigned values,
    // and a huge one would not fit an int64. 2147483647 is taken, 2147483648 falls through to
    // Fail, and so does 3.0, which is stored as a floating-point number.
    if (member->is_number_unsigned()) {
      const auto n = member->get<std::uint64_t>();
      if (n <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())) {
        value = static_cast<int>(n);
        return;
      }
    } else if (member->is_number_integer()) {
      const auto n = member->get<std::int64_t>();
      if (n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max()) {
        value = static_cast<int>(n);
        return;
      }
    }
    Fail(key, "is not an int32");
  }

  void operator()(const char* key, float& value) {
    const Json* member = Find(key);
    if (!member) return;
    // Whole numbers count as well, so 1 is read as 1.0.
    if (member->is_number()) {
      // Numbers just past the largest float still round to it (its shortest text does).
      static const double kRoundsToFloatMax = std::ldexp(2.0 - std::ldexp(1.0, -24), 127);
      const double n = member->get<double>();
      const double largest = std::numeric_limits<float>::max();
      // The limit is 2^128 - 2^103, halfway between the largest float, 2^128 - 2^104, and 2^128.
      // The text 3.4028235e38 lies just above the largest float and is clamped to it; 3.5e38
      // fails. Clamping comes before the cast, because a double outside the float's range has no
      // defined conversion.
      if (std::fabs(n) < kRoundsToFloatMax) {
        value = static_cast<float>(std::clamp(n, -largest, largest));
        return;
      }
    }
    Fail(key, "is not a float32");
  }

  void operator()(const char* key, bool& value) {
    const Json* member = Find(key);
    if (!member) return;
    // Numbers are not converted: 0 and 1 fail here.
    if (member->is_boolean())
      value = member->get<bool>();
    else
      Fail(key, "is not a bool");
  }

  void operator()(const char* key, std::string& value) {
    const Json* member = Find(key);
    if (!member) return;
    // A null is read as the empty string; the other member types refuse it.
    if (member->is_string())
      value = member->get<std::string>();
    else if (member->is_null())
      value.clear();
    else
      Fail(key, "is not a string");
  }

  template <class T>
  void operator()(const char* key, std::vector<T>& list) {
    const Json* member = Find(key);
    if (!member) return;
    if (!member->is_array()) return Fail(key, "is not a list");
    // The file's list replaces the old one whole. Each element starts from its type's defaults, so
    // a member missing from an element does not fall back to the old element at that index.
    std::vector<T> items;
    items.reserve(member->size());
    for (std::size_t i = 0; i < member->size() && error.empty(); ++i) {
      const Json& item = (*member)[i];
      const std::string itemPath = Path(key) + "[" + std::to_string(i) + "]";
      if (!item.is_object()) {
        // Set directly, since itemPath already holds the full path with the index, which Fail
        // would build from a key alone.
        error = itemPath + " is not an object";
        return;
      }
      T record;
      Reader reader(item, itemPath + ".", error);
      Fields(record, reader);
      items.push_back(std::move(record));
    }
    // The old list stays as it was unless every element was read.
    if (error.empty()) list = std::move(items);
  }

  void operator()(const char* key, CrossPromoManager& value) {
    const Json* member = Find(key);
    if (!member) return;
    if (!member->is_object()) return Fail(key, "is not an object");
    // Unlike a list, this record is read in place, so nested members the file lacks keep their
    // values. A failure can leave it partly changed, which does no harm because Read works on a
    // copy.
    Reader reader(*member, Path(key) + ".", error);
    Fields(value, reader);
  }

 private:
  // Null once an earlier member failed: the first reason is the one reported.
  const Json* Find(const char* key) const {
    if (!error.empty()) return nullptr;
    // Only keys named in Fields are looked up; other members in the file are ignored and are gone
    // after the next save.
    const auto it = in.find(key);
    return it == in.end() ? nullptr : &*it;
  }
  std::string Path(const char* key) const { return path + key; }
  void Fail(const char* key, const char* what) { error = "member " + Path(key) + " " + what; }

  const Json& in;
  std::string path;
  std::string& error;
};

}  // namespace

std::string SaveDataJson::Write(const SaveData& record) {
  // Indents by two spaces and leaves non-ASCII text unescaped. The replace handler puts U+FFFD in
  // place of invalid UTF-8, where the default handler would throw. The seal is made over the
  // replaced text too, so it still matches after loading.
  return Writer::Object(record).dump(2, ' ', false, OrderedJson::error_handler_t::replace);
}

bool SaveDataJson::Read(std::string_view text, SaveData& record, std::string* error) {
  std::string reason;
  const Json parsed = engine::ParseBoundedJson(text, engine::kStoredFileLimit, &reason);
  // A discarded value is left out of this test so that the parser's own reason is kept.
  if (!parsed.is_discarded() && !parsed.is_object()) reason = "not a JSON object";
  // Reading starts from a copy of the caller's record: members missing from the text keep their
  // current values, and a failure part-way leaves the caller's record untouched.
  SaveData result = record;
  if (reason.empty()) {
    Reader reader(parsed, "", reason);
    Fields(result, reader);
  }
  if (!reason.empty()) {
    if (error) *error = std::move(reason);
    return false;
  }
  record = std::move(result);
  return true;
}
