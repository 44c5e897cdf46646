// The effect presets of fx/effects.json: what the file gives is used, what it lacks or gets
// wrong is the built-in preset's, with one warning naming the file and key for each wrong value.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/EffectPresets.h"
#include "tests/game/core/CatalogueFixture.h"

namespace {

using catalogue::CameraView;
using catalogue::EffectPresets;
using catalogue::ParticlePreset;

// Puts the test's own effects file where LoadEffects looks for it. Tests that check single values
// skip the file and hand their text to ParseEffects.
class EffectPresetsTest : public CatalogueTest {
 protected:
  // ASSERT_TRUE leaves just this helper when the write fails, and the calling test goes on. It
  // would then fail later, with LoadEffects reporting a missing file.
  void WriteEffects(const std::string& text) const {
    // The file sits in the fx folder of the test's asset folder, so that folder is made before the
    // write.
    engine::MakeDirectories(assets.File("fx"));
    ASSERT_TRUE(engine::WriteFileAtomic(assets.File(catalogue::kEffectsFile), text));
  }
};

// Covers three depths of overriding in one file: nitro gives nearly a whole preset, coinPickup two
// values, and trail is not listed. The same holds for the views, where leftView is given and
// rightView is not.
TEST_F(EffectPresetsTest, AFileGivesItsPresetsAndViewsAndTheRestStayBuiltIn) {
  WriteEffects(R"({"particles": [
    {"name": "nitro", "loop": false, "playOnAwake": true, "duration": 2, "emissionRate": 80,
     "burst": 5, "startLifetime": 0.25, "startSpeed": 7, "startSize": 0.5, "endSize": -1,
     "startColor": [0.1, 0.2, 0.3, 0.4], "spreadAngle": 90, "additive": false,
     "maxParticles": 64, "rotation": [10, 20, -30]},
    {"name": "coinPickup", "burst": 30, "startColor": [0, 1, 0]}],
   "crashShot": {"leftView": {"position": [-4, 2, 7], "rotation": [5, 30, 0]}}})");
  const EffectPresets read = catalogue::LoadEffects();
  const EffectPresets builtIn = catalogue::BuiltInEffects();

  // Members left out here, such as gravity, take the struct's default, while the loaded preset
  // takes the built-in nitro's value for a key the file lacks. The comparison holds as long as
  // those two agree.
  const ParticlePreset nitro{.loop = false,
                             .playOnAwake = true,
                             .duration = 2,
                             .emissionRate = 80,
                             .burst = 5,
                             .startLifetime = 0.25f,
                             .startSpeed = 7,
                             .startSize = 0.5f,
                             .endSize = -1,
                             .startColor = {0.1f, 0.2f, 0.3f, 0.4f},
                             .spreadAngle = 90,
                             .additive = false,
                             .maxParticles = 64,
                             .rotation = {10, 20, -30}};
  EXPECT_EQ(read.nitro, nitro);

  // The expected preset starts from the built-in one and changes just the two values given, so a
  // parser that reset the other fields to struct defaults would fail here.
  ParticlePreset coins = builtIn.coinPickup;
  coins.burst = 30;
  coins.startColor = {0, 1, 0, 1};  // three numbers are opaque
  EXPECT_EQ(read.coinPickup, coins);
  EXPECT_EQ(read.crashLeftView, (CameraView{{-4, 2, 7}, {5, 30, 0}}));

  // Neither effect is in the list, and crashRightView is missing beside a given leftView: naming
  // one view does not clear the other.
  EXPECT_EQ(read.trail, builtIn.trail);
  EXPECT_EQ(read.magnetActive, builtIn.magnetActive);
  EXPECT_EQ(read.crashRightView, builtIn.crashRightView);
  // Leaving keys or whole presets out is allowed and costs no warning; wrong values do.
  EXPECT_TRUE(Warnings().empty());
}

// No effects file is written here, so loading falls back completely. Comparing the whole warning
// list also rules out a second warning, and the text holds the full path, unlike the warnings for
// wrong values, which start with the relative one.
TEST_F(EffectPresetsTest, AMissingFileGivesTheBuiltInPresetsWithOneWarning) {
  EXPECT_EQ(catalogue::LoadEffects(), catalogue::BuiltInEffects());
  EXPECT_EQ(Warnings(), std::vector<std::string>{assets.File(catalogue::kEffectsFile) +
                                                 " is missing; using the built-in effects"});
}

// Ties the shipped JSON to the presets compiled into the game. Tuning a value in one place means
// changing it in the other too, or the comparison fails.
TEST_F(EffectPresetsTest, TheShippedFileIsTheBuiltInPresetsAndReadsWithoutComplaint) {
  UseShippedAssets();
  EXPECT_EQ(catalogue::LoadEffects(), catalogue::BuiltInEffects());
  EXPECT_TRUE(Warnings().empty());
}

// Each text holds nothing usable, so every preset and view stays the built-in one.
struct WrongCase {
  // Used as the test's suffix, so it must be unique in the table and hold just letters, digits or
  // underscores.
  const char* name;
  std::string text;
  // Compared as a whole list, so the order counts as well as the wording.
  std::vector<std::string> warnings;
};

// Wraps one or more comma-separated entries in the list that ParseEffects expects, leaving the
// index of the first at 0.
std::string Particles(const std::string& entries) {
  return R"({"particles": [)" + entries + "]}";
}

// Must stand above the table: objects at namespace scope in one source file are initialised in
// order of definition, and the table's strings are built from this one.
const std::string kAt = "fx/effects.json: particles[0].";

// The fallback named in a warning is that preset's own value, so a wrong startColor gives [0.35,
// 0.6, 1, 1] for nitro but [0.6, 0.8, 1, 0.6] for trail. Values are replaced, not clamped: one
// channel of 2 drops the whole colour. In NoParticleList even the valid rightView is ignored,
// because a file without the list is rejected as a whole.
const WrongCase kWrongCases[] = {
    {"FlagAsText",
     Particles(R"({"name": "nitro", "loop": "yes"})"),
     {kAt + "loop is not true or false; using true"}},
    {"BurstWithAFraction",
     Particles(R"({"name": "nitro", "burst": 2.5})"),
     {kAt + "burst is not a whole number from 0 to 10000; using 0"}},
    {"NegativeRate",
     Particles(R"({"name": "nitro", "emissionRate": -1})"),
     {kAt + "emissionRate is not a number from 0 to 10000; using 140"}},
    {"NoRoomForParticles",
     Particles(R"({"name": "nitro", "maxParticles": 0})"),
     {kAt + "maxParticles is not a whole number from 1 to 10000; using 40"}},
    {"ConeWiderThanASphere",
     Particles(R"({"name": "hitSparks", "spreadAngle": 200})"),
     {kAt + "spreadAngle is not a number from 0 to 180; using 80"}},
    {"ColourChannelAboveOne",
     Particles(R"({"name": "nitro", "startColor": [0.1, 2, 0.3]})"),
     {kAt + "startColor is not three or four numbers from 0 to 1; using [0.35, 0.6, 1, 1]"}},
    {"GravityNotANumber",
     Particles(R"({"name": "tyreSmoke", "gravity": "up"})"),
     {kAt + "gravity is not a number from -10 to 10; using -0.05"}},
    {"ColourOfFiveNumbers",
     Particles(R"({"name": "trail", "startColor": [0, 0, 0, 0, 0]})"),
     {kAt + "startColor is not three or four numbers from 0 to 1; using [0.6, 0.8, 1, 0.6]"}},
    {"RotationOfTwoNumbers",
     Particles(R"({"name": "nitro", "rotation": [0, 90]})"),
     {kAt + "rotation is not three numbers from -360 to 360; using [-90, 0, 0]"}},
    {"RotationBeyondATurn",
     Particles(R"({"name": "nitro", "rotation": [0, 720, 0]})"),
     {kAt + "rotation is not three numbers from -360 to 360; using [-90, 0, 0]"}},
    {"UnknownEffect",
     Particles(R"({"name": "sparkles", "burst": 3})"),
     {R"(fx/effects.json: particles[0] names no effect of the game ("sparkles"); skipped)"}},
    {"EntriesWithoutNameOrObject",
     Particles(R"({"burst": 3}, 7)"),
     {"fx/effects.json: particles[0] has no name; skipped",
      "fx/effects.json: particles[1] is not an object; skipped"}},
    {"ViewPositionAsText",
     R"({"particles": [], "crashShot": {"rightView": {"position": "left"}}})",
     {"fx/effects.json: crashShot.rightView.position is not three numbers from -100 to 100; "
      "using [5, -1.5, 6]"}},
    {"CrashShotThatIsNoObject",
     R"({"particles": [], "crashShot": [1, 2]})",
     {"fx/effects.json: crashShot is not an object; using its defaults"}},
    {"NoParticleList",
     R"({"crashShot": {"rightView": {"position": [1, 1, 1]}}})",
     {"fx/effects.json has no \"particles\" list; using the built-in effects"}},
    {"NotJson",
     R"({"particles": [)",
     {"fx/effects.json is not valid JSON; using the built-in effects"}},
};

class EffectPresetsWrongTest : public CatalogueTest,
                               public testing::WithParamInterface<WrongCase> {};

// Parsing text directly needs no file, yet the warnings still name fx/effects.json. Comparing the
// complete presets shows that a bad entry leaves its neighbours alone too.
TEST_P(EffectPresetsWrongTest, KeepsTheBuiltInValueWithOneWarningNamingFileAndKey) {
  const WrongCase& c = GetParam();
  EXPECT_EQ(catalogue::ParseEffects(c.text), catalogue::BuiltInEffects());
  EXPECT_EQ(Warnings(), c.warnings);
}

INSTANTIATE_TEST_SUITE_P(Values, EffectPresetsWrongTest, testing::ValuesIn(kWrongCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
