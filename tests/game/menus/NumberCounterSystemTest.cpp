/*
 * Tests the number counter's step size, timing, restarts and formatting, and the updater that
 * feeds it from an input field. The fixture puts the counter and its text on one object; Record
 * advances the engine frame by frame while Note collects the distinct values shown, and Range
 * produces the sequence to compare them with.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/menus/NumberCounterSystem.h"
#include "game/menus/internal/NumberCounterUpdater.h"
#include "tests/support/TestEngine.h"

namespace {

class NumberCounterTest : public testing_support::EngineTest {
 protected:
  NumberCounterTest() {
    auto& o = engine::GameObject::Create("Counter");
    text = &o.AddComponent<engine::Text>();
    counter = &o.AddComponent<NumberCounterSystem>();
    counter->Text = text;
    counter->NumberFormat = "D";
    // Note runs after each frame, so completedAt equals the final size only if the last value was
    // noted in an earlier frame than the one that completes the count.
    counter->OnCompleteEvent.Subscribe([this] {
      ++completed;
      completedAt = shown.size();
    });
    Step(1);
  }
  // Every value the text shows, frame by frame, until the count has been quiet a while.
  void Record(int frames) {
    Note();
    for (int i = 0; i < frames; ++i) {
      Step(1);
      Note();
    }
  }
  void Note() {
    // Empty text and repeats of the last value are skipped, so a value that stays up for several
    // frames is recorded once.
    if (!text->GetText().empty() && (shown.empty() || shown.back() != text->GetText()))
      shown.push_back(text->GetText());
  }
  // The end value is appended separately, so the list finishes on it exactly even if the step
  // would overshoot. Range(4, 100, 4) gives 4, 8 and so on to 96, then 100. A step of 0 with from
  // above to would never end.
  static std::vector<std::string> Range(int from, int to, int step) {
    std::vector<std::string> out;
    for (int v = from; step > 0 ? v < to : v > to; v += step) out.push_back(std::to_string(v));
    out.push_back(std::to_string(to));
    return out;
  }

  engine::Text* text = nullptr;
  NumberCounterSystem* counter = nullptr;
  std::vector<std::string> shown;
  int completed = 0;
  std::size_t completedAt = 0;
};

// The starting value itself is not expected on screen, so firstShown is from plus one step: 0 + 4
// = 4, or 100 - 4 = 96.
struct CountCase {
  const char* name;
  int from, to;
  int firstShown, step;
};

class NumberCountTest : public NumberCounterTest,
                        public ::testing::WithParamInterface<CountCase> {};

TEST_P(NumberCountTest, CountsInRoundedSteps) {
  const CountCase& c = GetParam();
  counter->Value(c.from);
  counter->UpdateText(c.to);
  Record(120);
  EXPECT_EQ(shown, Range(c.firstShown, c.to, c.step));
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(completedAt, shown.size());
  // Counting changes the text but not Value, so another UpdateText would begin from the same start
  // again.
  EXPECT_EQ(counter->Value(), c.from);
}

// Over 25 steps, 100 gives 4 a step. 7 gives 0.28, which has to become 1 for a whole number to
// move at all.
INSTANTIATE_TEST_SUITE_P(Cases, NumberCountTest,
                         ::testing::Values(CountCase{"UpByFours", 0, 100, 4, 4},
                                           CountCase{"UpBySingleSteps", 0, 7, 1, 1},
                                           CountCase{"DownByFours", 100, 0, 96, -4}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(NumberCounterTest, TwentyFiveStepsOfAThirtiethTakeTheDuration) {
  counter->UpdateText(100);
  // 25 steps end at 25/30 s, about 0.833. The checks fall half a step to either side, at about
  // 0.817 and 0.85.
  StepSeconds(24.5f / 30);
  EXPECT_EQ(completed, 0);
  StepSeconds(1.0f / 30);
  EXPECT_EQ(completed, 1);
}

TEST_F(NumberCounterTest, SameValueCompletesAtOnceWithoutTouchingTheText) {
  text->SetText("keep");
  counter->Value(5);
  counter->UpdateText(5);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(text->GetText(), "keep");
}

TEST_F(NumberCounterTest, ANewCountStopsTheOldAndStartsFromValue) {
  counter->UpdateText(100);
  StepSeconds(0.3f);
  ASSERT_NE(text->GetText(), "4");
  shown.clear();
  counter->UpdateText(7);
  Record(60);
  // The new count runs 1 to 7 because Value is still 0, whatever the stopped count had reached.
  // That one must not raise its completion event either.
  EXPECT_EQ(shown, Range(1, 7, 1));
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(log.Count("Working "), 2);
}

TEST_F(NumberCounterTest, InitOnEnableCountsToCoinsAtStart) {
  auto& o = engine::GameObject::Create("Auto");
  auto& label = o.AddComponent<engine::Text>();
  auto& c = o.AddComponent<NumberCounterSystem>();
  c.Text = &label;
  // Setting fields after AddComponent on an active object works only because the count begins
  // later than the call that adds the component.
  c.Coins = 3;
  c.InitOnEnable = true;
  StepSeconds(0.5f);
  EXPECT_EQ(label.GetText(), "3");
}

TEST_F(NumberCounterTest, FormatsGroupDigits) {
  counter->NumberFormat = "N0";
  EXPECT_EQ(counter->Format(1234567), "1,234,567");
  EXPECT_EQ(counter->Format(-1000), "-1,000");
  EXPECT_EQ(counter->Format(999), "999");
  counter->NumberFormat = "N2";
  EXPECT_EQ(counter->Format(1500), "1,500.00");
  counter->NumberFormat = "weird";
  EXPECT_EQ(counter->Format(1500), "1500");
  // A second call with the same unknown format still gives plain digits, but the warning is
  // expected only once.
  EXPECT_EQ(counter->Format(1600), "1600");
  EXPECT_EQ(log.CountLevel(engine::LogLevel::Warning), 1);
}

TEST_F(NumberCounterTest, UpdaterTakesOnlyWholeNumbers) {
  auto& o = engine::GameObject::Create("Updater");
  auto& field = o.AddComponent<engine::InputField>();
  auto& updater = o.AddComponent<NumberCounterUpdater>();
  updater.NumberCounter = counter;
  updater.InputField = &field;
  // The last input is all digits but does not fit a 32-bit int, so it must be refused and not
  // wrapped. A refused text leaves Value at 0.
  for (const char* bad : {"", "abc", "4.5", "12x", "99999999999"}) {
    field.SetText(bad);
    updater.SetValue();
    EXPECT_EQ(counter->Value(), 0) << bad;
  }
  field.SetText("-42");
  updater.SetValue();
  EXPECT_EQ(counter->Value(), -42);
}

}  // namespace
