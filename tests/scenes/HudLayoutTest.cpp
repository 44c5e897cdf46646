/*
 * Checks how a HUD layout comes about from JSON text laid over a table of built-in slots: values
 * the text names replace the defaults, a wrong value warns and leaves its default, and damaged
 * text or a missing file gives the table back. Parse feeds text in directly with the small kSlots
 * table, and the results are compared with that table's entries. Warnings are counted in a log
 * that keeps filling during a test, so a test that parses repeatedly clears it between rounds. The
 * last test goes one step further and lets SafeArea move real objects by the layout's groups.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/platform/Application.h"
#include "engine/platform/FileSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/monetization/SafeArea.h"
#include "scenes/HudLayout.h"
#include "scenes/HudLayouts.h"
#include "tests/support/TestEngine.h"

namespace {

using scenes::HudLayout;
using scenes::HudSlot;

// Tests pick entries by index, [0] for coins and [1] for pause, so the order matters. In each
// placement the position comes first, then size, anchor and pivot; the font size and the group
// follow it. The slash in "Controls/BRAKE" belongs to the name, which the JSON uses whole as one
// key.
const HudSlot kSlots[] = {
    {"coins", {{120, -70}, {280, 52}, {0, 1}, {0, 0.5f}}, 52, "status"},
    {"pause", {{-90, -80}, {120, 120}, {1, 1}}, 0, "corner"},
    {"Controls/BRAKE", {{-560, 150}, {260, 260}, {1, 0}}, 52},
};

class HudLayoutTest : public testing_support::EngineTest {
 protected:
  // The path given here labels the text; the wrong-value tests look for it in the warning.
  HudLayout Parse(const std::string& text) {
    return HudLayout::Parse(text, "ui/test.json", kSlots);
  }
  int Warnings() const { return log.CountLevel(engine::LogLevel::Warning); }
  // Searches lines of every level, so the tests pair it with a count of the warnings.
  bool Mentions(const std::string& text) const {
    for (const auto& line : log.Lines())
      if (line.text.find(text) != std::string::npos) return true;
    return false;
  }
};

// A mismatch is reported from in here rather than from the calling test, so the label has to tell
// which slot was compared.
void ExpectPlacement(const engine::ui::Placement& a, const engine::ui::Placement& b,
                     const std::string& what) {
  EXPECT_EQ(a.position, b.position) << what;
  EXPECT_EQ(a.size, b.size) << what;
  EXPECT_EQ(a.anchor, b.anchor) << what;
  EXPECT_EQ(a.pivot, b.pivot) << what;
}

TEST_F(HudLayoutTest, ShippedLayoutsAreTheBuiltInOnes) {
  for (const auto& [file, slots] : {std::pair{scenes::kEndlessHudFile, scenes::EndlessHudSlots()},
                                    std::pair{scenes::kRaceHudFile, scenes::RaceHudSlots()}}) {
    const HudLayout shipped(file, slots);
    // The log is not cleared between the two files, so the second round still demands that the
    // first gave no warning.
    EXPECT_EQ(Warnings(), 0) << file;
    for (const HudSlot& slot : slots) {
      ExpectPlacement(shipped.At(slot.name), slot.at, std::string(file) + " " + slot.name);
      // A font size of 0, as pause has in kSlots, means there is none to compare.
      if (slot.fontSize > 0) {
        EXPECT_EQ(shipped.FontSize(slot.name), slot.fontSize) << slot.name;
      }
      EXPECT_EQ(shipped.GroupOf(slot.name), slot.group) << slot.name;
    }
    // The file names every slot, so tuning one never means adding it first.
    const std::string text =
        engine::ReadFile(engine::JoinPath(engine::Application::AssetsPath(), file)).value_or("");
    // Equal values cannot tell a slot the file names from one left to its default, so the raw text
    // is searched. The quotes keep a name from matching inside a longer one.
    for (const HudSlot& slot : slots)
      EXPECT_NE(text.find('"' + std::string(slot.name) + '"'), std::string::npos) << slot.name;
  }
}

TEST_F(HudLayoutTest, ValuesInTheFileReplaceTheBuiltInOnesAndTheRestStay) {
  const HudLayout layout = Parse(R"({"elements": {
      "coins": {"position": [40, -60], "anchor": "bottomLeft", "fontSize": 30, "group": "left"},
      "Controls/BRAKE": {"size": [300, 200], "pivot": [0.25, 1]}}})");
  EXPECT_EQ(Warnings(), 0);
  EXPECT_EQ(layout.At("coins").position, (engine::Vec2{40, -60}));
  // The text gives coins no size, so this one still comes from kSlots.
  EXPECT_EQ(layout.At("coins").size, (engine::Vec2{280, 52}));
  // "bottomLeft" becomes {0, 0}, as x counts from the left and y from the bottom.
  EXPECT_EQ(layout.At("coins").anchor, (engine::Vec2{0, 0}));
  // A new anchor does not carry the pivot along: the built-in {0, 0.5} stays.
  EXPECT_EQ(layout.At("coins").pivot, (engine::Vec2{0, 0.5f}));
  EXPECT_EQ(layout.FontSize("coins"), 30);
  EXPECT_EQ(layout.GroupOf("coins"), "left");
  EXPECT_EQ(layout.At("Controls/BRAKE").size, (engine::Vec2{300, 200}));
  EXPECT_EQ(layout.At("Controls/BRAKE").pivot, (engine::Vec2{0.25f, 1}));
  ExpectPlacement(layout.At("pause"), kSlots[1].at, "pause");
}

struct WrongCase {
  const char* what;
  const char* text;
  const char* key;  // named in the one warning
};

class HudLayoutWrongValueTest : public HudLayoutTest,
                                public ::testing::WithParamInterface<WrongCase> {};

// Every case leaves coins exactly as in kSlots, whether its entry holds the wrong value or the
// mistake lies in another element or section.
TEST_P(HudLayoutWrongValueTest, GivesOneWarningNamingFileAndKeyAndKeepsTheDefault) {
  const HudLayout layout = Parse(GetParam().text);
  EXPECT_EQ(Warnings(), 1);
  EXPECT_TRUE(Mentions("ui/test.json")) << GetParam().what;
  EXPECT_TRUE(Mentions(GetParam().key)) << GetParam().what;
  ExpectPlacement(layout.At("coins"), kSlots[0].at, GetParam().what);
  EXPECT_EQ(layout.FontSize("coins"), 52);
  EXPECT_EQ(layout.GroupOf("coins"), "status");
}

// Several cases are well-formed JSON that fails on range or kind: 1e9 is a number but too far off,
// and 12.5 is no whole font size. "Coins" shows that element names are matched with their case.
const WrongCase kWrong[] = {
    {"position of one number", R"({"elements": {"coins": {"position": [1]}}})",
     "elements.coins.position"},
    {"position far off", R"({"elements": {"coins": {"position": [1e9, 0]}}})",
     "elements.coins.position"},
    {"negative size", R"({"elements": {"coins": {"size": [-5, 10]}}})", "elements.coins.size"},
    {"size as text", R"({"elements": {"coins": {"size": "big"}}})", "elements.coins.size"},
    {"unknown anchor name", R"({"elements": {"coins": {"anchor": "middle"}}})",
     "elements.coins.anchor"},
    {"pivot out of the element", R"({"elements": {"coins": {"pivot": [2, 0]}}})",
     "elements.coins.pivot"},
    {"font size of a fraction", R"({"elements": {"coins": {"fontSize": 12.5}}})",
     "elements.coins.fontSize"},
    {"font size of zero", R"({"elements": {"coins": {"fontSize": 0}}})", "elements.coins.fontSize"},
    {"group of a number", R"({"elements": {"coins": {"group": 3}}})", "elements.coins.group"},
    {"unknown field", R"({"elements": {"coins": {"colour": [1, 0, 0]}}})", "elements.coins.colour"},
    {"element the display lacks", R"({"elements": {"Coins": {"fontSize": 10}}})", "elements.Coins"},
    {"element not an object", R"({"elements": {"coins": 5}})", "elements.coins"},
    {"elements not an object", R"({"elements": []})", "elements"},
    {"unknown section", R"({"colours": {}})", "colours"},
};

// GoogleTest allows only letters, digits and underscores in these names, so the index is used
// instead of the descriptions, which contain spaces.
INSTANTIATE_TEST_SUITE_P(Values, HudLayoutWrongValueTest, ::testing::ValuesIn(kWrong),
                         [](const auto& info) { return std::to_string(info.index); });

TEST_F(HudLayoutTest, ADamagedTextIsTheBuiltInLayoutWithOneWarning) {
  // The first text breaks off after a colon; the second is valid JSON, but its top level is an
  // array instead of an object.
  for (const char* text : {"{\"elements\": ", "[1, 2]", ""}) {
    // Without this the second round would count 2 warnings, its own and the one before.
    log.Clear();
    const HudLayout layout = Parse(text);
    EXPECT_EQ(Warnings(), 1) << text;
    EXPECT_TRUE(Mentions("using the built-in layout")) << text;
    ExpectPlacement(layout.At("pause"), kSlots[1].at, text);
  }
}

TEST_F(HudLayoutTest, AMissingFileIsTheBuiltInLayoutWithoutAWarning) {
  testing_support::TempFolder assets;
  const std::string previous = engine::Application::AssetsPath();
  // The assets path is shared by the whole program, so it is pointed at the temporary folder just
  // for the constructor's read and then set back.
  engine::Application::AssetsPath(assets.Path());
  const HudLayout layout("ui/none.json", kSlots);
  engine::Application::AssetsPath(previous);
  EXPECT_EQ(Warnings(), 0);
  ExpectPlacement(layout.At("coins"), kSlots[0].at, "coins");
}

TEST_F(HudLayoutTest, EachGroupIsHandedToTheSafeAreaByTheNamesOfItsMembers) {
  auto& canvas = engine::GameObject::Create("Canvas");
  canvas.AddComponent<engine::Canvas>();
  auto& root = engine::GameObject::Create("Hud", &canvas);
  root.AddComponent<engine::RectTransform>().Stretch();
  // An empty object overrides nothing, so the groups are those of kSlots: coins in "status" and
  // pause in "corner".
  const HudLayout layout = Parse("{}");
  for (const char* name : {"coins", "pause"})
    engine::GameObject::Create(name, &root)
        .AddComponent<engine::RectTransform>()
        .Place(layout.At(name).anchor, layout.At(name).position, layout.At(name).size);
  auto& area = root.AddComponent<SafeArea>();
  layout.KeepClear(area, root);
  // Moving the groups home puts back what was moved by hand: both were handed over.
  for (const char* name : {"coins", "pause"})
    root.FindChild(name)->GetComponent<engine::RectTransform>()->AnchoredPosition({5, 5});
  area.Refresh();
  // A group that was not handed over would keep the {5, 5} set by hand. After the refresh coins is
  // back at {120, -70} and pause at {-90, -80}.
  EXPECT_EQ(root.FindChild("coins")->GetComponent<engine::RectTransform>()->AnchoredPosition(),
            kSlots[0].at.position);
  EXPECT_EQ(root.FindChild("pause")->GetComponent<engine::RectTransform>()->AnchoredPosition(),
            kSlots[1].at.position);
}

}  // namespace
