/*
 * Passes start-up choices to the code that acts on them: two go straight to static switches, one
 * flag is held here to be read back, and the save section is registered as a callback.
 */
#include "scenes/RunSetup.h"

#include <nlohmann/json.hpp>

#include "engine/platform/Report.h"
#include "game/core/MVDataBase.h"
#include "game/core/SaveData.h"
#include "game/endless/Autopilot.h"
#include "scenes/endless/PatchDressing.h"

namespace scenes {

void UseAutopilot(bool on) {
  Autopilot::Enabled(on);
}

void DressRoadsides(bool on) {
  endless::PatchDressing::WearRoadsides(on);
}

namespace {
bool watchPlayerFrame = false;
}  // namespace

void WatchPlayerFrame(bool on) {
  watchPlayerFrame = on;
}

bool WatchingPlayerFrame() {
  return watchPlayerFrame;
}

void AddSaveReportSection() {
  engine::Report::AddSection("save", []() -> nlohmann::ordered_json {
    // Looked up inside the callback, so the section can be added before the record exists.
    const SaveData* record = SaveData::Instance();
    if (!record) return nullptr;
    return {{"path", MVDataBase::GetSavePath()}, {"Coins", record->Coins}};
  });
}

}  // namespace scenes
