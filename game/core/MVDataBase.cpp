/*
 * Moves the live progress record to and from its file. Saving digests the JSON of the seal copy,
 * stores the digest in the record and writes the whole record; loading parses the file into the
 * record, makes the digest again and compares. Both sides use SaveDataJson::Write, so a change to
 * its output also changes the seal expected of files already stored. Both failing verdicts put a
 * default record in place and save it at once.
 */
#include "game/core/MVDataBase.h"

#include <openssl/evp.h>

#include <array>

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/BoundedFile.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/StoredFiles.h"
#include "game/core/SaveData.h"
#include "game/core/SaveDataJson.h"

namespace {

constexpr const char* kSaveFileName = "SavedGame.json";

SaveData& LiveRecord() {
  if (!SaveData::Instance()) SaveData::Instance(SaveData());
  return *SaveData::Instance();
}

// Before the game manager has loaded the file there is no progress to seal: a default record
// made here would be written over the player's file, and InitializeGame would then skip the
// load because a record exists.
const SaveData& RecordOrDefaults() {
  // Made on the first call and shared afterwards; it never becomes the live record.
  static const SaveData defaults;
  const SaveData* live = SaveData::Instance();
  return live ? *live : defaults;
}

}  // namespace

std::string MVDataBase::GetSavePath() {
  return engine::JoinPath(engine::Application::PersistentDataPath(), kSaveFileName);
}

std::string MVDataBase::SaveObjectJSON() {
  return SaveDataJson::Write(RecordOrDefaults().SaveObjectCreator());
}

std::string MVDataBase::HashGenerator(std::string_view saveContent) {
  // Sized for the largest digest the library makes; length then says how many bytes were filled.
  std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
  unsigned int length = 0;
  if (EVP_Digest(saveContent.data(), saveContent.size(), digest.data(), &length, EVP_sha256(),
                 nullptr) != 1)
    length = 0;  // leaves an empty seal, which never matches
  static constexpr char kHex[] = "0123456789abcdef";
  std::string hex;
  hex.reserve(2 * length);
  for (unsigned int i = 0; i < length; ++i) {
    // High half first: the byte 0xa7 becomes "a7", and 32 bytes become 64 digits.
    hex.push_back(kHex[digest[i] >> 4]);
    hex.push_back(kHex[digest[i] & 0x0f]);
  }
  return hex;
}

bool MVDataBase::SaveProgress() {
  SaveData* live = SaveData::Instance();
  if (!live) {
    engine::Debug::LogWarning(
        "SaveProgress called before the progress record was loaded; nothing was written");
    return false;
  }
  SaveData& record = *live;
  // Must come before the record is written out, so that the file carries the new seal. The
  // previous seal does not enter it, because the seal copy's hashOfSaveData is empty.
  record.hashOfSaveData = HashGenerator(SaveObjectJSON());
  const std::string text = SaveDataJson::Write(record);
  engine::Debug::Log(text);
  const std::string path = GetSavePath();
  std::string error;
  if (!engine::WriteFileAtomic(path, text, &error)) {
    engine::Debug::LogError("Could not write the save file " + path + " (" + error +
                            "); progress is kept in memory until the next save");
    return false;
  }
  return true;
}

SaveTextVerdict MVDataBase::ReadSaveText(std::string_view text, SaveData& record,
                                         std::string* error) {
  // From here on record holds the file's values, even when the seal then fails; a caller that gets
  // SealMismatch has to discard them itself.
  if (!SaveDataJson::Read(text, record, error)) return SaveTextVerdict::Unreadable;
  // Members the file lacks keep the values record had before, and those values count in the seal
  // too.
  const std::string seal = HashGenerator(SaveDataJson::Write(record.SaveObjectCreator()));
  return record.hashOfSaveData == seal ? SaveTextVerdict::Sealed : SaveTextVerdict::SealMismatch;
}

void MVDataBase::LoadProgress() {
  SaveData& record = LiveRecord();  // loading is what may create it
  const std::string path = GetSavePath();
  engine::ClearStaleTemporary(path);
  const engine::BoundedRead file = engine::ReadBoundedFile(path, engine::kStoredFileLimit);
  if (file.Missing()) {
    SaveProgress();
    return;
  }
  // Starts as the reason the file could not be read; ReadSaveText replaces it when there was a
  // text but it did not parse.
  std::string reason = file.reason;
  const SaveTextVerdict verdict =
      file.text ? ReadSaveText(*file.text, record, &reason) : SaveTextVerdict::Unreadable;
  switch (verdict) {
    case SaveTextVerdict::Sealed:
      break;
    case SaveTextVerdict::SealMismatch:
      // Overwrites the live record in place before saving, since SaveProgress writes whatever is
      // live.
      SaveData::Instance(SaveData());
      DeleteProgress();
      SaveProgress();
      engine::Debug::LogWarning("Save file modification detected, Resetting your progress !");
      break;
    case SaveTextVerdict::Unreadable: {
      // The damaged file must be put aside before SaveProgress writes to the same path.
      const std::string kept = engine::KeepDamagedCopy(path);
      SaveData::Instance(SaveData());
      SaveProgress();
      engine::Debug::LogWarning(
          "Save file " + path + " is damaged (" + reason + "); " +
          (kept.empty() ? "it could not be kept aside" : "kept it as " + kept) +
          ", progress starts from the defaults");
      return;  // nothing was loaded
    }
  }
  engine::Debug::Log("Game save file successfully loaded from: " + path);
}

void MVDataBase::DeleteProgress() {
  const std::string path = GetSavePath();
  if (engine::FileExists(path)) engine::RemoveFile(path);
}
