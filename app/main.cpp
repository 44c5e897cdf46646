/*
 * Parses the arguments and hands the run to the headless or windowed runner, whose return value
 * becomes the exit code.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/DevelopmentLog.h"
#include "app/Session.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  app::ParseResult parsed = app::ParseCommandLine(args);
  if (auto* error = std::get_if<std::string>(&parsed)) {
    std::fprintf(stderr, "laneshift: %s\n%s", error->c_str(), app::Usage());
    return 2;
  }
  // Refers into parsed, which must stay alive and unchanged while options is used.
  const app::Options& options = std::get<app::Options>(parsed);
  if (options.help) {
    std::fputs(app::Usage(), stdout);
    return 0;
  }
  app::StartDevelopmentLog(options);
  return options.headless ? app::RunHeadless(options) : app::RunWindowed(options);
}
