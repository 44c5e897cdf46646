// Per-frame cost of the input, UI and audio models with a busy screen.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/VirtualButton.h"

using namespace engine;

namespace {

constexpr float kDelta = 1.0f / 60.0f;

// Two canvases, eight panels of eight buttons with labels, and the two driving pads.
void BuildScreen() {
  for (int c = 0; c < 2; ++c) {
    GameObject& canvas = GameObject::Create("Canvas" + std::to_string(c));
    canvas.AddComponent<Canvas>().SortingOrder(c);
    for (int p = 0; p < 4; ++p) {
      GameObject& panel = GameObject::Create("Panel" + std::to_string(p), &canvas);
      // The anchors step by a quarter, from 0 to 0.75, and four widths of 480 add up to 1920
      // units.
      panel.AddComponent<RectTransform>().Place({0.25f * p, 0}, {240, 540}, {480, 1080}, {0, 0});
      for (int b = 0; b < 8; ++b) {
        GameObject& o = GameObject::Create("Btn" + std::to_string(b), &panel);
        // The float divisor matters: b / 8 in integers would be 0 for every button. An eighth of
        // the panel's 1080 is 135 units, so buttons 120 high leave gaps of 15.
        o.AddComponent<RectTransform>().Place({0.5f, b / 8.0f}, {0, 60}, {400, 120});
        o.AddComponent<Image>();
        o.AddComponent<Button>().OnClick().AddListener([] {});
        GameObject& label = GameObject::Create("Label", &o);
        label.AddComponent<Text>("Button");
      }
    }
  }
  GameObject& hud = GameObject::Create("Hud");
  // Sorted above the two button canvases, which have orders 0 and 1.
  hud.AddComponent<Canvas>().SortingOrder(5);
  for (const char* name : {"LEFT", "RIGHT"}) {
    GameObject& pad = GameObject::Create(name, &hud);
    // The first letter picks the side: LEFT is anchored at 0.1 of the width, RIGHT at 0.9.
    pad.AddComponent<RectTransform>().Place({name[0] == 'L' ? 0.1f : 0.9f, 0.2f}, {0, 0},
                                            {300, 300});
    pad.AddComponent<Image>();
    pad.AddComponent<VirtualButton>(name);
  }
}

void BM_UIFrameWithTouches(benchmark::State& state) {
  Debug::SetEcho(false);
  Engine engine;
  BuildScreen();
  engine.Frame(kDelta);
  // The LEFT pad's anchor in a 1920 by 1080 reference: 0.1 * 1920 = 192 and 0.2 * 1080 = 216. The
  // rectangle has no size, so its Min is the converted point itself.
  const Vec2 pad = UISystem::Get().ReferenceToScreen({192, 216, 0, 0}).Min();
  const Vec2 button = UISystem::Get().ReferenceToScreen({1200, 700, 0, 0}).Min();
  bool down = false;
  for (auto _ : state) {
    // Flips on each pass, so odd iterations time a press and even ones a release, for both
    // pointers at once.
    down = !down;
    Input::SetPointer(1, pad, down);
    Input::SetPointer(kMousePointer, button, down);
    engine.Frame(kDelta);
    benchmark::DoNotOptimize(Input::GetButton("LEFT"));
  }
}
BENCHMARK(BM_UIFrameWithTouches);

void BM_UIHitTest(benchmark::State& state) {
  Debug::SetEcho(false);
  Engine engine;
  BuildScreen();
  engine.Frame(kDelta);
  const Vec2 at = UISystem::Get().ReferenceToScreen({1200, 700, 0, 0}).Min();
  for (auto _ : state) benchmark::DoNotOptimize(UISystem::Get().HitTest(at));
}
BENCHMARK(BM_UIHitTest);

void BM_InputFrameIdle(benchmark::State& state) {
  Debug::SetEcho(false);
  Engine engine;
  BuildScreen();
  // Set once before the loop: no input changes between the timed frames, though the whole screen
  // is still there to be processed.
  Input::SetKeyHeld(Key::RightArrow, true);
  for (auto _ : state) {
    engine.Frame(kDelta);
    benchmark::DoNotOptimize(Input::GetKeyDown(Key::RightArrow));
  }
}
BENCHMARK(BM_InputFrameIdle);

void BM_AudioFrame(benchmark::State& state) {
  Debug::SetEcho(false);
  Engine engine;
  // Zero-filled samples, 1323000 of them, or 30 seconds at 44100 Hz if played as one channel; the
  // click's 4410 last a tenth of a second.
  auto music = AudioClip::Create("music", std::vector<float>(44100 * 30), 44100);
  auto click = AudioClip::Create("click", std::vector<float>(4410), 44100);
  std::vector<AudioSource*> sources;
  for (int i = 0; i < 32; ++i) {
    auto& s = GameObject::Create("src").AddComponent<AudioSource>();
    s.Clip(music);
    // Looping keeps all 32 sources busy however many frames are timed.
    s.Loop(true);
    s.OutputGroup(i % 2 ? "Music" : "SFX");
    s.Play();
    sources.push_back(&s);
  }
  int frame = 0;
  for (auto _ : state) {
    // Every tenth frame adds a one-shot. The index runs 10, 20, 30, 8, 18 and so on, which is even
    // each time, so the clicks land only on sources in the SFX group.
    if (++frame % 10 == 0) sources[frame % 32]->PlayOneShot(click);
    engine.Frame(kDelta);
  }
}
BENCHMARK(BM_AudioFrame);

}  // namespace

BENCHMARK_MAIN();
