/*
 * Checks that the lists of graphics a canvas draws stay in step with the object tree. The fixture
 * builds a canvas with a second canvas nested inside it; each test then changes the tree and reads
 * the names back in order, per canvas and for the whole UI. Apart from the deferred Destroy, no
 * frame is stepped between a change and its check, so the lists must be right as soon as they are
 * asked for.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "tests/engine/ui/UITestFixture.h"

using namespace engine;
using ui_testing::UITest;

namespace {

using Names = std::vector<std::string>;

Names NamesOf(const std::vector<Graphic*>& graphics) {
  Names out;
  for (const Graphic* g : graphics) out.push_back(g->Name());
  return out;
}

class DrawListTest : public UITest {
 protected:
  // Canvas: A (image) with child A1 (text), B (image), and a nested canvas N with N1 (image).
  void SetUp() override {
    UITest::SetUp();
    canvas = &MakeCanvas("Canvas");
    a = &MakeElement("A", *canvas, {0, 0}, {1, 1});
    a->AddComponent<Image>();
    a1 = &MakeElement("A1", *a, {0, 0}, {1, 1});
    a1->AddComponent<Text>("a1");
    b = &MakeElement("B", *canvas, {0, 0}, {1, 1});
    b->AddComponent<Image>();
    nested = &MakeElement("N", *canvas, {0, 0}, {1, 1});
    // Its own canvas takes N and its children out of the outer list, and order 1 draws them after
    // the outer canvas.
    nested->AddComponent<Canvas>().SortingOrder(1);
    MakeElement("N1", *nested, {0, 0}, {1, 1}).AddComponent<Image>();
  }
  Names Outer() const { return NamesOf(canvas->GetComponent<Canvas>()->Graphics()); }
  Names Inner() const { return NamesOf(nested->GetComponent<Canvas>()->Graphics()); }
  Names Drawn() const { return NamesOf(UISystem::Get().DrawnGraphics()); }

  GameObject* canvas = nullptr;
  GameObject* a = nullptr;
  GameObject* a1 = nullptr;
  GameObject* b = nullptr;
  GameObject* nested = nullptr;
};

TEST_F(DrawListTest, EachCanvasDrawsExactlyItsEnabledGraphicsInHierarchyOrder) {
  EXPECT_EQ(Outer(), (Names{"A", "A1", "B"}));
  EXPECT_EQ(Inner(), (Names{"N1"}));
  EXPECT_EQ(Drawn(), (Names{"A", "A1", "B", "N1"}));

  a1->GetComponent<Text>()->Enabled(false);
  EXPECT_EQ(Outer(), (Names{"A", "B"}));
  a1->GetComponent<Text>()->Enabled(true);
  EXPECT_EQ(Outer(), (Names{"A", "A1", "B"}));

  // Switching A off takes its child A1 out too, though A1 itself is still active.
  a->SetActive(false);
  EXPECT_EQ(Outer(), (Names{"B"}));
  a->SetActive(true);
  EXPECT_EQ(Outer(), (Names{"A", "A1", "B"}));

  // A graphic added to an object already in the tree joins at its place.
  a->AddComponent<Text>("label");
  // A appears twice because its image and its new text are separate graphics; both come before the
  // child A1.
  EXPECT_EQ(Outer(), (Names{"A", "A", "A1", "B"}));
}

TEST_F(DrawListTest, ListsFollowReorderingReparentingAndDestroys) {
  a->GetTransform().SetAsLastSibling();
  EXPECT_EQ(Outer(), (Names{"B", "A", "A1"}));

  b->SetParent(nested);
  // B changes lists with its parent, since a graphic belongs to the nearest canvas above it.
  EXPECT_EQ(Outer(), (Names{"A", "A1"}));
  EXPECT_EQ(Inner(), (Names{"N1", "B"}));

  nested->GetComponent<Canvas>()->Enabled(false);
  EXPECT_EQ(Inner(), Names{});
  EXPECT_EQ(Drawn(), (Names{"A", "A1"}));  // a switched-off canvas hides its own tree
  nested->GetComponent<Canvas>()->Enabled(true);
  EXPECT_EQ(Drawn(), (Names{"A", "A1", "N1", "B"}));

  Destroy(*a);
  // Destroy needs this frame to take effect, while DestroyImmediate below is checked without one.
  // A1 goes with A, and N1 and B go with N.
  Step();
  EXPECT_EQ(Outer(), Names{});
  DestroyImmediate(*nested);
  EXPECT_EQ(Drawn(), Names{});
}

}  // namespace
