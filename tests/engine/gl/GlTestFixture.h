/*
 * Gives the OpenGL tests one shared base: SetUp opens the window, puts a GlRenderer behind
 * RenderSystem and tells both the render and the UI system the window's size. A test then builds
 * its objects, calls Render to run a frame and fill `pixels`, and looks at them through At or
 * Variance, which see nothing newer than that last read.
 */
#pragma once
// Draws small scenes with the real OpenGL renderer into an SDL window (the offscreen driver
// through EGL and Mesa when no display is asked for) and reads the pixels back.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/gl/GlRenderer.h"
#include "engine/gl/UiPainter.h"
#include "engine/gl/Window.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UISystem.h"
#include "tests/support/TestEngine.h"

namespace gl_testing {
using engine::Color;
using engine::GameObject;
using engine::Vec3;

// SetUp asks for a window of this size, and tests pick their sample points from it.
constexpr int kWidth = 320, kHeight = 180;

struct Pixel {
  int r, g, b;
};

class GlRendererTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    // The last argument 0 keeps a driver that the environment already names.
    if (!std::getenv("DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 0);
    engine::WindowOptions options;
    options.width = kWidth;
    options.height = kHeight;
    options.vsync = false;
    options.resizable = false;
    std::string error;
    window = engine::Window::Open(options, &error);
    // GTEST_SKIP leaves only this function, so a derived SetUp must ask IsSkipped() before it uses
    // the window or the renderer.
    if (!window) GTEST_SKIP() << "no GL window: " << error;
    auto renderer = engine::GlRenderer::Create(window->IsEs());
    ASSERT_NE(renderer, nullptr);
    renderer->SetOverlay(
        engine::UiPainter::Create(engine::Application::AssetsPath() + "/fonts/UI.ttf"));
    engine::RenderSystem::Get().SetBackend(std::move(renderer));
    engine::RenderSystem::Get().ScreenSize(window->Width(), window->Height());
    engine::UISystem::Get().ScreenSize(window->Width(), window->Height());
  }
  ~GlRendererTest() override {
    // GL objects go while their context is still current.
    if (engine::RenderSystem* s = engine::RenderSystem::Find()) s->SetBackend(nullptr);
  }

  engine::Camera& MakeCamera(const Color& background) {
    GameObject& obj = GameObject::Create("Camera");
    obj.Tag("MainCamera");
    obj.GetTransform().Position({0, 1, -6});
    auto& cam = obj.AddComponent<engine::Camera>();
    cam.BackgroundColor(background);
    return cam;
  }
  void MakeBox(const Vec3& at, const Color& color) {
    GameObject& obj = GameObject::Create("Box");
    obj.GetTransform().Position(at);
    auto material = engine::Material::Create(color);
    // Unlit, so the box shows its colour whatever lights the scene has.
    material->Unlit(true);
    obj.AddComponent<engine::MeshRenderer>(engine::Mesh::Box(), material);
  }
  Pixel At(int x, int y) {
    // Four bytes a pixel, row after row: in a window 320 wide, At(2, 1) starts at byte (320 + 2) *
    // 4 = 1288. Nothing checks the range.
    const std::uint8_t* p = &pixels[(static_cast<std::size_t>(y) * window->Width() + x) * 4];
    return {p[0], p[1], p[2]};
  }
  void Render() {
    Step();
    pixels = window->ReadPixels();
  }
  double Variance(int x0, int y0, int x1, int y1) {
    double sum = 0, sq = 0;
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) {
        const Pixel p = At(x, y);
        const double v = (p.r + p.g + p.b) / 3.0;
        sum += v;
        sq += v * v;
        ++n;
      }
    // Mean of the squares less the square of the mean: greys 0 and 10 give 50 - 25 = 25, an even
    // area gives 0. The end corner is excluded, and the rectangle must hold a pixel.
    return sq / n - (sum / n) * (sum / n);
  }

  std::unique_ptr<engine::Window> window;
  std::vector<std::uint8_t> pixels;
};

}  // namespace gl_testing
