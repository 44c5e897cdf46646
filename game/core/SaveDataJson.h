#pragma once
// The one JSON writer and reader of the progress record, shared by sealing and saving so that
// both see byte-identical text.
//
// Writing is deterministic: members in field order, two-space indentation, floats printed as
// their shortest float text (0.7 as 0.7, 1 as 1.0), strings that are not valid UTF-8 have the bad
// bytes replaced. Reading overwrites the members present, keeps the ones missing, ignores
// unknown ones and replaces lists whole.
#include <string>
#include <string_view>

#include "game/core/SaveData.h"

class SaveDataJson {
 public:
  static std::string Write(const SaveData& record);

  // Overwrites record from text. Fails, leaving record untouched and the reason in *error, when
  // the text is larger than 1 MiB or nested deeper than 64 levels (refused before parsing), is
  // not one JSON object, or a known member has the wrong type or a value out of its
  // field's range (an int beyond int32, a float beyond float, a fraction for an int). A null
  // string member reads as "".
  static bool Read(std::string_view text, SaveData& record, std::string* error = nullptr);
};
