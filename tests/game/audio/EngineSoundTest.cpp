// The motor's pitch follows the car's speed through the gears.
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "game/audio/ClipLibrary.h"
#include "game/audio/EngineSound.h"
#include "tests/support/TestEngine.h"

namespace {

// Sets just the gear count and the top speed. Idle and redline values keep their defaults, so the
// tests read them from the box instead of repeating numbers.
Gearbox FiveGears() {
  Gearbox box;
  box.gears = 5;
  box.topSpeedKmh = 200;
  return box;
}

// The gear before is part of the input because the same speed can give different gears: a shift
// down waits until the speed is well under the shift point.
struct GearCase {
  int gearBefore;
  float speedKmh;
  int gear;
};

class EngineGearTest : public ::testing::TestWithParam<GearCase> {};

// Five gears to 200 km/h end at 55, 96, 133, 167 and 200 km/h.
TEST_P(EngineGearTest, GearFollowsSpeedWithoutFlutter) {
  const GearCase& c = GetParam();
  EXPECT_EQ(ToneFor(FiveGears(), c.gearBefore, c.speedKmh, true).gear, c.gear)
      << "from gear " << c.gearBefore << " at " << c.speedKmh << " km/h";
}

// At 150 km/h the car is between 133 and 167, so fifth falls back to fourth. A speed of -100
// counts as 100, which lies in third (96 to 133), and 300 stays in the top gear. The gears 9 and
// -2 do not exist in this box, yet 20 km/h still leads to first.
INSTANTIATE_TEST_SUITE_P(
    Speeds, EngineGearTest,
    ::testing::Values(GearCase{1, 0, 1}, GearCase{1, 50, 1}, GearCase{1, 60, 2},
                      GearCase{1, 199, 5},  // a jump in speed shifts through every gear at once
                      GearCase{2, 52, 2},   // just under the shift point: second is kept
                      GearCase{2, 45, 1},   // well under it: back to first
                      GearCase{5, 150, 4}, GearCase{5, 300, 5}, GearCase{3, -100, 3},
                      GearCase{9, 20, 1}, GearCase{-2, 20, 1}));

TEST(EngineToneTest, PitchClimbsInAGearAndDropsWhenItShiftsUp) {
  const Gearbox box = FiveGears();
  int gear = 1;
  float lastPitch = 0;
  int shifts = 0;
  for (float kmh = 0; kmh <= 200; kmh += 1) {
    const EngineTone tone = ToneFor(box, gear, kmh, true);
    // ToneFor is given the gear of the previous step, so the loop has to feed tone.gear back in.
    // The pitch may fall just where the gear goes up.
    if (tone.gear > gear) {
      ++shifts;
      EXPECT_LT(tone.pitch, lastPitch) << "no drop at the shift to gear " << tone.gear;
    } else {
      EXPECT_GE(tone.pitch, lastPitch) << "pitch fell within gear " << gear << " at " << kmh;
    }
    gear = tone.gear;
    lastPitch = tone.pitch;
  }
  // Five gears have four shift points between them, and a steady climb crosses each one once.
  EXPECT_EQ(shifts, 4);
  EXPECT_NEAR(lastPitch, box.redlinePitch, 0.01f) << "the top gear's redline at top speed";
}

TEST(EngineToneTest, AMotorThatIsOffIdlesAndAStandingOneToo) {
  const Gearbox box = FiveGears();
  // The first tone has the car rolling at 120 km/h in third with the motor off; it must equal the
  // tone of a running motor at standstill.
  for (const EngineTone& idle : {ToneFor(box, 3, 120, false), ToneFor(box, 1, 0, true)}) {
    EXPECT_FLOAT_EQ(idle.revs, box.idleRevs);
    EXPECT_FLOAT_EQ(idle.pitch, box.idlePitch);
    EXPECT_FLOAT_EQ(idle.volume, box.idleVolume);
  }
  const EngineTone flatOut = ToneFor(box, 5, 200, true);
  EXPECT_FLOAT_EQ(flatOut.volume, 1.0f);
  EXPECT_GT(ToneFor(box, 5, 260, true).pitch, flatOut.pitch) << "past the top, it over-revs";
  // Over-revving has a ceiling, so even an absurd speed keeps the pitch below twice the redline
  // pitch.
  EXPECT_LT(ToneFor(box, 5, 1e9f, true).pitch, 2 * box.redlinePitch) << "within bounds";
}

// The sound pulls its input through the read callback, which looks at speed and running in this
// fixture. A test changes those fields and steps the engine to drive the car.
class EngineSoundTest : public testing_support::EngineTest {
 protected:
  EngineSoundTest() {
    auto& car = engine::GameObject::Create("Car");
    source = &car.AddComponent<engine::AudioSource>();
    source->Clip(ClipLibrary::Get("engine"));
    source->Loop(true);
    source->Play();
    sound = &car.AddComponent<EngineSound>();
    sound->source = source;
    sound->gearbox = FiveGears();
    sound->volume = 0.5f;
    sound->read = [this] { return EngineSound::Reading{speed, running}; };
  }
  float speed = 0;
  bool running = true;
  engine::AudioSource* source = nullptr;
  EngineSound* sound = nullptr;
};

TEST_F(EngineSoundTest, SourceGlidesToTheToneOfTheCar) {
  Step();
  EXPECT_FLOAT_EQ(source->Pitch(), FiveGears().idlePitch) << "the first frame starts on the tone";
  EXPECT_FLOAT_EQ(source->Volume(), 0.5f * FiveGears().idleVolume);
  EXPECT_TRUE(source->IsPlayingClip());

  speed = 90;  // second gear, near its redline
  Step();
  const float oneFrame = source->Pitch();
  EXPECT_GT(oneFrame, FiveGears().idlePitch);
  // A single frame covers part of the way; a full second is enough for the glide to settle within
  // 0.001 of the target.
  StepSeconds(1);
  const EngineTone target = ToneFor(FiveGears(), 2, 90, true);
  EXPECT_GT(source->Pitch(), oneFrame) << "the pitch glides, it does not jump";
  EXPECT_NEAR(source->Pitch(), target.pitch, 0.001f);
  EXPECT_EQ(sound->Tone().gear, 2);

  // Second gear ends at 96 km/h, so 100 shifts up and the pitch settles lower although the car is
  // faster.
  speed = 100;  // into third: the revs drop
  StepSeconds(1);
  EXPECT_EQ(sound->Tone().gear, 3);
  EXPECT_LT(source->Pitch(), target.pitch);

  running = false;  // the motor is switched off: idle, whatever the speed
  StepSeconds(1);
  EXPECT_NEAR(source->Pitch(), FiveGears().idlePitch, 0.001f);
  EXPECT_TRUE(source->IsPlayingClip()) << "the owner of the car stops the loop, not the sound";
}

TEST_F(EngineSoundTest, WithoutAReadingOrASourceItIdlesQuietly) {
  sound->read = nullptr;
  Step();
  EXPECT_FLOAT_EQ(source->Pitch(), FiveGears().idlePitch);
  // The component still points at the source that is destroyed here, and the following frames must
  // get by without it and without a warning.
  engine::Destroy(*source);
  speed = 150;
  Step(3);
  EXPECT_EQ(log.CountLevel(engine::LogLevel::Warning), 0);
}

}  // namespace
