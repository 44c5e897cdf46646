// How the UI painter draws rich texts, sprites and disabled buttons, read back from real frames.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/engine/gl/GlTestFixture.h"

namespace {
using engine::Color;
using engine::GameObject;
using gl_testing::kHeight;
using gl_testing::kWidth;
using gl_testing::Pixel;

class UiLooksTest : public gl_testing::GlRendererTest {
 protected:
  void SetUp() override {
    GlRendererTest::SetUp();
    if (IsSkipped()) return;
    MakeCamera({0, 0, 0, 1});
    canvas = &GameObject::Create("Canvas");
    canvas->AddComponent<engine::Canvas>();
  }
  // A box of the reference area (1920×1080, y up) centred at a point.
  GameObject& Element(const char* name, engine::Vec2 centre, engine::Vec2 size,
                      GameObject* parent = nullptr) {
    GameObject& o = GameObject::Create(name, parent ? parent : canvas);
    o.AddComponent<engine::RectTransform>().Place({0, 0}, centre, size);
    return o;
  }
  engine::Text& Label(const std::string& text, GameObject* parent = nullptr) {
    auto& label =
        Element("Label", {960, 540}, {1800, 400}, parent).AddComponent<engine::Text>(text);
    label.FontSize(150);
    return label;
  }
  // Pixels of the whole frame brighter than the threshold in the channel.
  int Lit(int Pixel::*channel, int threshold = 128) {
    int n = 0;
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x) n += At(x, y).*channel > threshold;
    return n;
  }
  int Brightness(int x0, int y0, int x1, int y1) {
    long sum = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) {
        const Pixel p = At(x, y);
        sum += p.r + p.g + p.b;
      }
    return static_cast<int>(sum / ((x1 - x0) * (y1 - y0)));
  }

  GameObject* canvas = nullptr;
};

TEST_F(UiLooksTest, TagsAreNotDrawn) {
  engine::Text& label = Label("Policy");
  Render();
  const std::vector<std::uint8_t> plain = pixels;
  label.SetText("<b></b>Policy<i></i>");
  Render();
  EXPECT_EQ(pixels, plain);
  label.RichText(false);
  Render();
  EXPECT_NE(pixels, plain);  // the same markup shown as typed
}

TEST_F(UiLooksTest, AColouredRunDrawsInItsColourAndTheRestInTheTextColour) {
  engine::Text& label = Label("<color=#FF0000>RED</color>");
  Render();
  EXPECT_GT(Lit(&Pixel::r), 200);
  EXPECT_EQ(Lit(&Pixel::g), 0);
  EXPECT_EQ(Lit(&Pixel::b), 0);
  label.SetText("<color=#0000FF>BLUE</color> WHITE");
  Render();
  const int blueOnly = Lit(&Pixel::b) - Lit(&Pixel::r);
  EXPECT_GT(blueOnly, 200);        // the run
  EXPECT_GT(Lit(&Pixel::r), 200);  // the white word
}

TEST_F(UiLooksTest, BoldRunsDrawHeavierThanPlainOnes) {
  engine::Text& label = Label("Policy");
  Render();
  const int plain = Lit(&Pixel::r);
  label.SetText("<b>Policy</b>");
  Render();
  EXPECT_GT(Lit(&Pixel::r), plain);
}

TEST_F(UiLooksTest, AnOutlinedTextReadsOverAPictureOfItsOwnColourAndKeepsItsGlyphs) {
  // On the black screen a black edge changes no pixel: it lies wholly under the glyphs' strokes.
  engine::Text& label = Label("SNOW 80");
  Render();
  const std::vector<std::uint8_t> plain = pixels;
  label.Outline({{0, 0, 0, 1}, 3});
  Render();
  EXPECT_EQ(pixels, plain);
  // Over a white picture the white text alone leaves no dark pixel; its edge draws it out.
  GameObject& snow = Element("Snow", {960, 540}, {1920, 1080});
  snow.AddComponent<engine::Image>().SetColor({1, 1, 1, 1});
  label.GetGameObject().GetTransform().SetParent(&snow.GetTransform());
  label.Outline({});
  Render();
  const int dark = kWidth * kHeight - Lit(&Pixel::r, 100);
  EXPECT_EQ(dark, 0);
  label.Outline({{0, 0, 0, 1}, 3});
  Render();
  EXPECT_GT(kWidth * kHeight - Lit(&Pixel::r, 100), 200);
}

TEST_F(UiLooksTest, ASpriteImageDrawsItsTextureTintedByItsColour) {
  auto& image = Element("Picture", {960, 540}, {1600, 900}).AddComponent<engine::Image>();
  Render();
  EXPECT_LT(Variance(40, 30, kWidth - 40, kHeight - 30), 1);  // a plain white box
  image.Sprite("windows");
  Render();
  EXPECT_GT(Variance(40, 30, kWidth - 40, kHeight - 30), 100);
  image.SetColor({1, 0, 0, 1});
  Render();
  EXPECT_EQ(Lit(&Pixel::g, 5), 0);
  EXPECT_EQ(Lit(&Pixel::b, 5), 0);
  EXPECT_GT(Lit(&Pixel::r, 5), 0);
}

TEST_F(UiLooksTest, ASpriteAddedAtRunTimeIsDrawnAndFillsOnlyItsPart) {
  engine::TextureImage green{2, 2, {}};
  for (int i = 0; i < 4; ++i) green.rgba.insert(green.rgba.end(), {0, 255, 0, 255});
  engine::Textures::Add("TestLogo", std::move(green));
  auto& image = Element("Logo", {960, 540}, {1600, 900}).AddComponent<engine::Image>();
  image.Sprite("TestLogo");
  image.Filled(true);
  image.FillAmount(0.5f);
  Render();
  EXPECT_EQ(At(kWidth / 2 - 20, kHeight / 2).g, 255);
  EXPECT_EQ(At(kWidth / 2 - 20, kHeight / 2).r, 0);
  EXPECT_EQ(At(kWidth / 2 + 20, kHeight / 2).g, 0);
}

TEST_F(UiLooksTest, AnUnknownSpriteShowsThePlainColourWithOneWarning) {
  auto& image = Element("Picture", {960, 540}, {1600, 900}).AddComponent<engine::Image>();
  image.Sprite("NoSuchPicture");
  image.SetColor({0, 0, 1, 1});
  Render();
  Render();
  EXPECT_EQ(At(kWidth / 2, kHeight / 2).b, 255);
  EXPECT_LT(Variance(40, 30, kWidth - 40, kHeight - 30), 1);
  EXPECT_EQ(log.Count("texture \"NoSuchPicture\" is not registered; drawn plain white"), 1);
}

TEST_F(UiLooksTest, ADisabledButtonAndItsCaptionDrawDarker) {
  GameObject& object = Element("CloseAdBtn", {960, 540}, {1600, 900});
  object.AddComponent<engine::Image>().SetColor({0.2f, 0.2f, 0.2f, 0.9f});
  auto& button = object.AddComponent<engine::Button>();
  engine::Text& caption = Label("Close", &object);
  caption.GetGameObject().GetComponent<engine::RectTransform>()->Place({0, 0}, {800, 450},
                                                                       {1600, 900});
  Render();
  const int face = Brightness(5, 5, 40, 30);  // a corner without text
  const int captionLit = Lit(&Pixel::r, 200);
  button.Interactable(false);
  Render();
  EXPECT_LT(Brightness(5, 5, 40, 30) * 3, face * 2);
  EXPECT_GT(captionLit, 100);
  EXPECT_EQ(Lit(&Pixel::r, 200), 0);  // the caption is no longer full white
  EXPECT_GT(Lit(&Pixel::r, 60), 0);   // but still there
}

// Plain fills skip the texture read, and opaque ones the blending: neither may change a pixel.
TEST_F(UiLooksTest, PlainFillsDrawTheirExactColourAndTranslucentOnesBlend) {
  Element("Opaque", {480, 540}, {800, 800})
      .AddComponent<engine::Image>()
      .SetColor({0.2f, 0.4f, 0.6f, 1});
  Element("Half", {1440, 540}, {800, 800}).AddComponent<engine::Image>().SetColor({1, 1, 1, 0.5f});
  // A translucent fill over the opaque one, and a white letter between them.
  Label("H").SetColor({1, 1, 1, 1});
  Element("Over", {480, 540}, {200, 200}).AddComponent<engine::Image>().SetColor({1, 0, 0, 0.5f});
  Render();
  const Pixel opaque = At(kWidth / 4 - 40, kHeight / 2 + 40);
  EXPECT_EQ(opaque.r, 51);
  EXPECT_EQ(opaque.g, 102);
  EXPECT_EQ(opaque.b, 153);
  const Pixel half = At(kWidth * 3 / 4 + 40, kHeight / 2 + 40);  // white at 0.5 over black
  EXPECT_NEAR(half.r, 128, 1);
  EXPECT_EQ(half.r, half.b);
  const Pixel over = At(kWidth / 4, kHeight / 2);
  EXPECT_NEAR(over.r, (255 + 51) / 2, 1);
  EXPECT_NEAR(over.g, 51, 1);
  EXPECT_NEAR(over.b, 77, 1);
  EXPECT_GT(Lit(&Pixel::g, 200), 100);  // the letter, white, drawn over both
}

}  // namespace
