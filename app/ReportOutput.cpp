#include "app/ReportOutput.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace app {
namespace {

std::string Reason(int error) {
  return error ? std::strerror(error) : "write error";
}

}  // namespace

bool WriteReportText(const std::string& target, const std::string& text, std::string& why) {
  const bool toStdout = target == "-";
  errno = 0;
  std::FILE* out = toStdout ? stdout : std::fopen(target.c_str(), "wb");
  if (!out) {
    why = Reason(errno);
    return false;
  }
  errno = 0;
  const bool written = std::fwrite(text.data(), 1, text.size(), out) == text.size();
  const bool flushed = std::fflush(out) == 0 && !std::ferror(out);
  const int error = errno;
  // Closing can still report a deferred write error (a network file system, for one).
  const bool closed = std::fclose(out) == 0;
  if (written && flushed && closed) return true;
  why = Reason(error ? error : errno);
  return false;
}

}  // namespace app
