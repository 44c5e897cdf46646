/*
 * Checks that a command line becomes either options or a usage error, mainly for the length of a
 * run. ParseCommandLine returns a variant, so each test asks for the alternative it expects and
 * then looks inside it. Refused values go through a parameterised suite and accepted ones through
 * a table. Frames, or seconds at a frame rate, both end up as one frame budget.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/CommandLine.h"

namespace {

using Args = std::vector<std::string>;

struct BadRun {
  Args args;
  const char* message;  // the start of the usage error
};

class CommandLineBadRunTest : public ::testing::TestWithParam<BadRun> {};

TEST_P(CommandLineBadRunTest, IsAUsageError) {
  Args args{"--headless"};
  args.insert(args.end(), GetParam().args.begin(), GetParam().args.end());
  const app::ParseResult parsed = app::ParseCommandLine(args);
  const auto* error = std::get_if<std::string>(&parsed);
  ASSERT_NE(error, nullptr) << "accepted: " << testing::PrintToString(GetParam().args);
  // A search from position 0 backwards can match only at the start, so this is a prefix test.
  EXPECT_EQ(error->rfind(GetParam().message, 0), 0u) << *error;
}

// The rest of this message changes with the value and the rate, so the cases match its beginning
// only.
const char* kNoFrame = "--seconds ";
const char* kSeconds = "--seconds needs a positive number";
const char* kFrames = "--frames needs a whole number from 1 to 1000000000";
const char* kFps = "--fps needs a number from 1 to 1000";

// A value that is no positive finite number fails on its own, and 1e400 belongs there because it
// overflows a double. The others are valid numbers that give an impossible run: 0.001 s at 60
// frames a second is 0.06 of a frame, and 0.4 s at 1 is 0.4, which both round to none. Giving
// --fps before and after --seconds shows that the order does not matter.
INSTANTIATE_TEST_SUITE_P(
    Values, CommandLineBadRunTest,
    ::testing::Values(
        BadRun{{"--seconds", "0"}, kSeconds}, BadRun{{"--seconds", "-1"}, kSeconds},
        BadRun{{"--seconds", "-0"}, kSeconds}, BadRun{{"--seconds", "nan"}, kSeconds},
        BadRun{{"--seconds", "inf"}, kSeconds}, BadRun{{"--seconds", "1e400"}, kSeconds},
        BadRun{{"--seconds", "ten"}, kSeconds}, BadRun{{"--seconds", "1e-300"}, kNoFrame},
        BadRun{{"--seconds", "0.001"}, kNoFrame},
        BadRun{{"--seconds", "0.4", "--fps", "1"}, kNoFrame},
        BadRun{{"--fps", "1", "--seconds", "0.4"}, kNoFrame},
        BadRun{{"--seconds", "1e18"}, kNoFrame}, BadRun{{"--seconds", "1e300"}, kNoFrame},
        BadRun{{"--seconds", "1e300", "--fps", "1000"}, kNoFrame},
        BadRun{{"--frames", "0"}, kFrames}, BadRun{{"--frames", "-5"}, kFrames},
        BadRun{{"--frames", "1.5"}, kFrames}, BadRun{{"--frames", "1000000001"}, kFrames},
        BadRun{{"--frames", "99999999999999999999"}, kFrames},
        BadRun{{"--frames", "10", "--fps", "0"}, kFps},
        BadRun{{"--frames", "10", "--fps", "nan"}, kFps},
        BadRun{{"--frames", "10", "--fps", "inf"}, kFps},
        BadRun{{"--frames", "10", "--fps", "1e300"}, kFps}));

TEST(CommandLineBadRunMessageTest, NamesTheRunLengthAndWhy) {
  const auto tooShort = app::ParseCommandLine({"--headless", "--seconds", "1e-300"});
  EXPECT_EQ(std::get<std::string>(tooShort),
            "--seconds 1e-300 at 60 frames a second gives no frame");
  // The message prints the parsed number and not the typed text, so 1e18 comes back as 1e+18.
  const auto tooLong = app::ParseCommandLine({"--headless", "--seconds", "1e18"});
  EXPECT_EQ(std::get<std::string>(tooLong),
            "--seconds 1e+18 at 60 frames a second gives more than 1000000000 frames");
}

// The limit itself is allowed: 1000000 s at 1000 frames a second is exactly kMaxFrames. A count
// given with --frames is kept as it is, whatever the rate.
TEST(CommandLineRunLengthTest, FrameBudgetFollowsSecondsAndFps) {
  const struct {
    Args args;
    long frames;
  } cases[] = {
      {{"--seconds", "1"}, 60},
      {{"--seconds", "0.01"}, 1},  // 0.6 of a frame rounds to one
      {{"--seconds", "10", "--fps", "30"}, 300},
      {{"--fps", "1000", "--seconds", "1000000"}, app::kMaxFrames},
      {{"--frames", "7", "--fps", "30"}, 7},
      {{"--frames", "1000000000"}, app::kMaxFrames},
  };
  for (const auto& c : cases) {
    Args args{"--headless"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const app::ParseResult parsed = app::ParseCommandLine(args);
    const auto* options = std::get_if<app::Options>(&parsed);
    // The text after << is evaluated only when the assertion fails, so std::get does not throw
    // while the variant holds options.
    ASSERT_NE(options, nullptr) << std::get<std::string>(parsed);
    EXPECT_EQ(options->FrameBudget(), c.frames) << testing::PrintToString(c.args);
  }
}

}  // namespace

TEST(CommandLineVerboseTest, AsksForEveryLogLineOnStderrInEitherRun) {
  for (const Args& args : {Args{"--headless", "--frames", "1", "--verbose"}, Args{"--verbose"}}) {
    const app::ParseResult parsed = app::ParseCommandLine(args);
    const auto* options = std::get_if<app::Options>(&parsed);
    ASSERT_NE(options, nullptr) << std::get<std::string>(parsed);
    EXPECT_TRUE(options->verbose);
  }
  const auto quiet = app::ParseCommandLine({"--headless", "--frames", "1"});
  EXPECT_FALSE(std::get<app::Options>(quiet).verbose);
}
