#pragma once
// Where a run's development log goes: every line into the log file of the data folder
// (engine/platform/LogFile.h), and onto stderr its warnings and errors, or every line with
// --verbose. Called first thing, so the lines of the window and sound set-up are kept as well.
#include "app/CommandLine.h"

namespace app {

void StartDevelopmentLog(const Options& options);

}  // namespace app
