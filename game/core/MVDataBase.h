#pragma once
// The save-file store: keeps SaveData::Instance() as "SavedGame.json" in the persistent data
// folder, sealed with a SHA-256 digest of the record's own seal copy. All operations act on the
// live record and run synchronously on the main thread.
//
// The seal is made over a re-serialisation of the record, not over the file's bytes, so
// reformatting or reordering the file keeps it valid, while changing any sealed value breaks
// it. MusicVolume and CurrentIconAdNumber are outside the seal.
#include <string>
#include <string_view>

class SaveData;

// How a save text compares with the record it describes.
enum class SaveTextVerdict {
  Sealed,        // readable, and the stored seal matches the values
  SealMismatch,  // readable, but the seal is missing, empty or made over other values
  Unreadable     // not JSON, not an object, or a member of the wrong type
};

class MVDataBase {
 public:
  // Persistent data folder joined with "SavedGame.json".
  static std::string GetSavePath();
  // Pretty JSON of SaveData::Instance()->SaveObjectCreator(): the text the seal is made over
  // (of the defaults while there is no record; none is created).
  static std::string SaveObjectJSON();
  // SHA-256 of the text's UTF-8 bytes as 64 lowercase hexadecimal digits.
  static std::string HashGenerator(std::string_view saveContent);

  // Seals the live record (sets hashOfSaveData), logs the file text and writes it atomically:
  // an interrupted save leaves the previous file whole. On a failed write the record stays in
  // memory, an error naming the path is logged and false returned; the next save tries again.
  // Before the record exists nothing is written (the file may hold progress not yet loaded):
  // a warning is logged and false returned.
  static bool SaveProgress();

  // Reads the file into the live record and checks the seal. A "SavedGame.json.tmp" left by an
  // interrupted save is cleared first.
  // - No file: the defaults are saved.
  // - Seal mismatch: the record is reset to defaults, the file deleted and rewritten, and
  //   "Save file modification detected, Resetting your progress !" logged as a warning.
  // - Unreadable file (also one that is not a regular file, is over 1 MiB or nests deeper than
  //   64 levels; neither is read whole): it is kept beside the save as
  //   "SavedGame.json.damaged-<n>" (an earlier kept file is never overwritten), the record is
  //   reset to defaults and saved, and a warning is logged.
  // When a readable file existed, "Game save file successfully loaded from: <path>" is logged.
  static void LoadProgress();

  // Deletes the file if it exists.
  static void DeleteProgress();

  // The pure part of loading, without files or log lines: overwrites record from text (left
  // untouched when unreadable) and checks its seal. *error gets the reason when unreadable.
  static SaveTextVerdict ReadSaveText(std::string_view text, SaveData& record,
                                      std::string* error = nullptr);
};
