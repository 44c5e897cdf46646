/*
 * Checks that a report is written to disk whole, and that a failed write returns false and gives
 * the system's own reason.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/ReportOutput.h"
#include "tests/support/TestEngine.h"

namespace {

class ReportOutputTest : public ::testing::Test {
 protected:
  testing_support::TempFolder folder;
  std::string why;
};

TEST_F(ReportOutputTest, WritesTheWholeTextToAFile) {
  const std::string path = folder.File("report.json");
  const std::string text(100000, 'x');  // larger than any stream buffer
  ASSERT_TRUE(app::WriteReportText(path, text, why)) << why;
  std::ifstream in(path, std::ios::binary);
  std::stringstream read;
  read << in.rdbuf();
  EXPECT_EQ(read.str(), text);
}

// On Linux /dev/full opens normally and refuses the data, so this case fails at the write and the
// other two at the open.
TEST_F(ReportOutputTest, UnwritableTargetsFailWithAReason) {
  const struct {
    std::string target;
    const char* reason;
  } cases[] = {
      {"/dev/full", "No space left on device"},
      {folder.File("missing/report.json"), "No such file or directory"},
      {folder.Path(), "Is a directory"},
  };
  for (const auto& c : cases) {
    // Clear the last reason, so that a stale one cannot pass for this case.
    why.clear();
    EXPECT_FALSE(app::WriteReportText(c.target, "{}\n", why)) << c.target;
    EXPECT_EQ(why, c.reason) << c.target;
  }
}

}  // namespace
