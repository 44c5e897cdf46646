#pragma once
// Delivery of the end-of-run report. The text counts as written only when every byte reached
// its destination: the stream is flushed and closed and its error state checked, so a full
// disk, /dev/full or a closed pipe is caught rather than reported as success.
#include <string>

namespace app {

// Writes text to the file at target, or to standard output for "-" (standard output is closed
// afterwards; nothing may be written to it later). False with the reason in why otherwise.
bool WriteReportText(const std::string& target, const std::string& text, std::string& why);

}  // namespace app
