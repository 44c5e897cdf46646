// Feeds arbitrary bytes to the save-file loader. Besides not crashing, a text the loader accepts
// must survive a save: written back and read again it gives the same record and the same seal
// verdict, so a file the game wrote itself can never be taken for a damaged one.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "game/core/MVDataBase.h"
#include "game/core/SaveData.h"
#include "game/core/SaveDataJson.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(bytes), size);
  SaveData record;
  const SaveTextVerdict verdict = MVDataBase::ReadSaveText(text, record);
  if (verdict == SaveTextVerdict::Unreadable) {
    if (!(record == SaveData())) std::abort();  // a refused text must not change the record
    return 0;
  }
  const std::string written = SaveDataJson::Write(record);
  SaveData again;
  if (MVDataBase::ReadSaveText(written, again) != verdict) std::abort();
  if (SaveDataJson::Write(again) != written) std::abort();

  // Sealing what was read, as a save does, must always give a file that loads as sealed.
  record.hashOfSaveData =
      MVDataBase::HashGenerator(SaveDataJson::Write(record.SaveObjectCreator()));
  SaveData sealed;
  if (MVDataBase::ReadSaveText(SaveDataJson::Write(record), sealed) != SaveTextVerdict::Sealed)
    std::abort();
  return 0;
}
