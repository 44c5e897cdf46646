#include <cstdio>

#include "app/Session.h"

namespace app {

int RunWindowed(const Options&) {
  std::fprintf(stderr,
               "laneshift: the windowed game is not built yet; run it headless, for example:\n"
               "  scripts/play --headless --seconds 10 --report -\n");
  return 1;
}

}  // namespace app
