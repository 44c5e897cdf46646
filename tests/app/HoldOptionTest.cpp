/*
 * Checks the --hold option, which takes a name and a span of seconds as NAME@FROM-TO. Accepted
 * values must come back as name, start and end in the order given, and malformed spans must all
 * produce the same usage error.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/CommandLine.h"

namespace {

using Args = std::vector<std::string>;

// Puts a valid headless run of 40 seconds in front, so that an error can only come from the
// options under test.
app::ParseResult Parse(const Args& extra) {
  Args args{"--headless", "--seconds", "40"};
  args.insert(args.end(), extra.begin(), extra.end());
  return app::ParseCommandLine(args);
}

// The name ends at the last @, so a@b@2-3 holds a@b from 2 to 3, and it may contain a slash.
TEST(HoldOptionTest, HoldsANameOverASpanOfSimulatedTime) {
  const struct {
    std::string value;
    std::string name;
    double from, to;
  } cases[] = {
      {"ACCELERATE@0-40", "ACCELERATE", 0, 40},
      {"UpArrow@8.5-16.5", "UpArrow", 8.5, 16.5},
      {"MainMenu/PlayBtn@1-1.02", "MainMenu/PlayBtn", 1, 1.02},
      {"a@b@2-3", "a@b", 2, 3},
  };
  for (const auto& c : cases) {
    const app::ParseResult parsed = Parse({"--hold", c.value});
    const auto* options = std::get_if<app::Options>(&parsed);
    ASSERT_NE(options, nullptr) << c.value << ": " << std::get<std::string>(parsed);
    ASSERT_EQ(options->holds.size(), 1u);
    EXPECT_EQ(options->holds[0].name, c.name);
    EXPECT_DOUBLE_EQ(options->holds[0].from, c.from);
    EXPECT_DOUBLE_EQ(options->holds[0].to, c.to);
  }
}

TEST(HoldOptionTest, KeepsEveryHoldInOrderBesideThePresses) {
  const app::ParseResult parsed =
      Parse({"--hold", "ACCELERATE@0-40", "--press", "LEFT@3", "--hold", "N@8-16"});
  const auto& options = std::get<app::Options>(parsed);
  ASSERT_EQ(options.holds.size(), 2u);
  EXPECT_EQ(options.holds[0].name, "ACCELERATE");
  EXPECT_EQ(options.holds[1].name, "N");
  EXPECT_EQ(options.presses.size(), 1u);
}

// An empty name, a missing end, a negative, non-finite or non-numeric time, trailing letters and a
// span of no length (4-4) are all refused.
TEST(HoldOptionTest, ASpanThatIsNotOneIsAUsageError) {
  for (const char* value : {"ACCELERATE", "ACCELERATE@5", "@0-4", "N@4-4", "N@5-4", "N@-1-4",
                            "N@0-", "N@-4", "N@0-nan", "N@0-inf", "N@x-4", "N@0-4s", "N@0--4"}) {
    const app::ParseResult parsed = Parse({"--hold", value});
    const auto* error = std::get_if<std::string>(&parsed);
    ASSERT_NE(error, nullptr) << "accepted: " << value;
    EXPECT_EQ(*error, "--hold needs NAME@FROM-TO with FROM before TO");
  }
  // With no value at all, only the fact of an error is checked, not its wording.
  const app::ParseResult missing = Parse({"--hold"});
  EXPECT_NE(std::get_if<std::string>(&missing), nullptr);
}

}  // namespace
