/*
 * Drives the game one frame at a time and answers the Time queries from the state those frames
 * update. Frame turns wall time into a clamped delta, a scaled delta and a number of fixed steps,
 * then reaches behaviours through the Lifecycle lists and systems through one list sorted by
 * Order. The Time functions go through Get, so they need a live Engine.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/internal/EngineState.h"

namespace engine {
namespace {
Engine* current = nullptr;
constexpr float kMaxFrameDelta = 1.0f / 3.0f;

// Goes by index up to a count taken at the start, since a callback can append to the list and move
// its storage. A behaviour destroyed midway leaves a null entry, skipped here and dropped by
// Lifecycle::Compact after the passes.
template <class F>
void ForEachBehaviour(Lifecycle::Callback callback, F&& call) {
  // Behaviours created during the pass first run in the next pass (after their Start).
  const std::vector<Behaviour*>& list = Lifecycle::CallbackList(callback);
  const std::size_t count = list.size();
  for (std::size_t i = 0; i < count; ++i) {
    Behaviour* b = list[i];
    if (b && b->IsActiveAndEnabled() && Lifecycle::Started(*b) && !Lifecycle::Skips(*b, callback))
      call(*b);
  }
}
}  // namespace

Engine::Engine() : state(std::make_unique<State>()) {
  if (current) Debug::LogError("a second Engine was created while one exists");
  current = this;
  state->persistent = std::make_unique<Scene>("DontDestroyOnLoad");
  state->persistent->MarkLoaded(true);
  state->active = std::make_unique<Scene>("Untitled");
  state->active->MarkLoaded(true);
}

Engine::~Engine() {
  for (auto& sys : systems) sys->SceneUnloading(*state->active);
  state->active.reset();
  state->asyncScene.reset();
  state->persistent.reset();
  Lifecycle::ReleaseDestroyed();  // before the systems their components may still reach
  systems.clear();
  for (auto& r : state->routines)
    if (r.leaf) Lifecycle::DestroyChain(r.leaf);
  state->routines.clear();
  // Cleared last, so destructors run above can still call Get. The services member ends after this
  // body, when Get would abort.
  current = nullptr;
}

Engine* Engine::Current() {
  return current;
}

Engine& Engine::Get() {
  if (!current) {
    Debug::LogError("the runtime was used before an Engine was created");
    std::abort();
  }
  return *current;
}

void Engine::AddSystem(std::unique_ptr<System> system) {
  systems.push_back(std::move(system));
  // Stable, so systems of equal Order run in the order they were added.
  std::stable_sort(systems.begin(), systems.end(),
                   [](const auto& a, const auto& b) { return a->Order() < b->Order(); });
}

void Engine::NotifySceneUnloading(Scene& scene) {
  for (auto& sys : systems) sys->SceneUnloading(scene);
}

void Engine::ForEachSystem(void (System::*stage)()) {
  const std::size_t count = systems.size();
  for (std::size_t i = 0; i < count && i < systems.size(); ++i) (systems[i].get()->*stage)();
}

void Engine::Frame(float realDelta) {
  State& s = *state;
  s.frame++;
  // A stall of 2 s counts as 1/3 s and a negative delta as 0, in unscaled time too.
  s.unscaledDelta = std::clamp(realDelta, 0.0f, kMaxFrameDelta);
  s.delta = s.unscaledDelta * s.timeScale;
  s.unscaledNow += s.unscaledDelta;

  ForEachSystem(&System::BeginFrame);
  Lifecycle::RunStarts();

  // Fixed steps run on scaled time, so a time scale of 0 stops physics.
  s.fixedAccumulator += s.delta;
  const double frameStart = s.now;
  int steps = 0;
  // With a fixedDelta of 0.02 the cap is ceil(16.67) + 1 = 18 steps. A time scale above 1 can ask
  // for more; the backlog is then dropped after the loop.
  const int maxSteps = static_cast<int>(std::ceil(kMaxFrameDelta / s.fixedDelta)) + 1;
  while (s.fixedAccumulator >= s.fixedDelta - 1e-7 && steps < maxSteps) {
    s.fixedAccumulator -= s.fixedDelta;
    ++steps;
    s.inFixedStep = true;
    // From frameStart 5.00 with an empty accumulator, a delta of 0.05 gives steps at 5.02 and
    // 5.04, keeps 0.01 for the next frame and ends with now at 5.05.
    s.now = frameStart + steps * static_cast<double>(s.fixedDelta);
    ForEachBehaviour(Lifecycle::kFixedUpdate, [](Behaviour& b) { b.FixedUpdate(); });
    for (std::size_t i = 0; i < systems.size(); ++i) systems[i]->FixedStep(s.fixedDelta);
    s.inFixedStep = false;
    // Behaviours created in the step get their Start before the next step or Update.
    Lifecycle::RunStarts();
  }
  if (steps == maxSteps) s.fixedAccumulator = 0;
  s.now = frameStart + s.delta;

  ForEachBehaviour(Lifecycle::kUpdate, [](Behaviour& b) { b.Update(); });
  Lifecycle::RunRoutines();
  Lifecycle::RunInvokes();
  ForEachBehaviour(Lifecycle::kLateUpdate, [](Behaviour& b) { b.LateUpdate(); });
  ForEachSystem(&System::LateFrame);

  // Compact frees retired objects after the destroys and loads, so a raw pointer to one must not
  // be kept into Render.
  Lifecycle::RunDestroys(false);
  SceneManager::ProcessLoads();
  Lifecycle::Compact();

  ForEachSystem(&System::Render);
}

void Engine::RunFrames(int count, float delta) {
  for (int i = 0; i < count && !quitRequested; ++i) Frame(delta);
}

// --- Time -------------------------------------------------------------------------------

float Time::DeltaTime() {
  auto& s = Engine::Get().GetState();
  return s.inFixedStep ? s.fixedDelta : s.delta;
}
float Time::UnscaledDeltaTime() {
  return Engine::Get().GetState().unscaledDelta;
}
float Time::FixedDeltaTime() {
  return Engine::Get().GetState().fixedDelta;
}
void Time::FixedDeltaTime(float value) {
  // Zero or less is ignored: Frame divides by this value and needs it to shrink the accumulator.
  if (value > 0) Engine::Get().GetState().fixedDelta = value;
}
float Time::TimeScale() {
  return Engine::Get().GetState().timeScale;
}
void Time::TimeScale(float value) {
  Engine::Get().GetState().timeScale = std::max(0.0f, value);
}
double Time::Now() {
  return Engine::Get().GetState().now;
}
double Time::UnscaledNow() {
  return Engine::Get().GetState().unscaledNow;
}
std::int64_t Time::FrameCount() {
  return Engine::Get().GetState().frame;
}
int Time::TargetFrameRate() {
  return Engine::Get().GetState().targetFrameRate;
}
void Time::TargetFrameRate(int fps) {
  Engine::Get().GetState().targetFrameRate = fps;
}
bool Time::InFixedStep() {
  return Engine::Get().GetState().inFixedStep;
}

}  // namespace engine
