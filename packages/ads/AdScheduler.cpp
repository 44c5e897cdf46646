/*
 * Runs delayed callbacks on unscaled time and carries at most one full-screen overlay. BeginFrame
 * drives both: it ticks the overlay, lets the views follow, runs the due tasks and syncs the views
 * again, so that what a task changed shows in the same frame.
 */
#include "packages/ads/internal/AdScheduler.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "packages/ads/Overlay.h"
#include "packages/ads/internal/AdViews.h"

namespace packages::ads {

AdScheduler& AdScheduler::Get() {
  return engine::Engine::Get().GetSystem<AdScheduler>();
}

void AdScheduler::Post(std::function<void()> fn, double afterSeconds) {
  tasks.push_back({engine::Time::UnscaledNow() + std::max(0.0, afterSeconds), nextSequence++,
                   engine::Time::FrameCount(), std::move(fn)});
}

bool AdScheduler::Present(std::unique_ptr<Overlay> next) {
  // A refused overlay is destroyed on return, without Begin or End having been called here.
  if (overlay) return false;
  overlay = std::move(next);
  overlay->Begin();
  return true;
}

void AdScheduler::BeginFrame() {
  if (overlay) {
    overlay->Tick(engine::Time::UnscaledDeltaTime());
    if (overlay->Finished()) {
      // Moved out before End, so the slot is already empty and code called from End can present
      // the next ad.
      std::unique_ptr<Overlay> closed = std::move(overlay);
      closed->End();
    }
  }
  SyncAdViews();
  RunDueTasks();
  SyncAdViews();
}

void AdScheduler::RunDueTasks() {
  const double now = engine::Time::UnscaledNow();
  const std::int64_t frame = engine::Time::FrameCount();
  // Tasks posted while these run wait for a later frame.
  auto ready = [&](const Task& t) { return t.due <= now + 1e-9 && t.postedFrame < frame; };
  auto split =
      std::stable_partition(tasks.begin(), tasks.end(), [&](const Task& t) { return !ready(t); });
  if (split == tasks.end()) return;
  due.assign(std::make_move_iterator(split), std::make_move_iterator(tasks.end()));
  tasks.erase(split, tasks.end());
  // Tasks with equal due times run in the order they were posted.
  std::sort(due.begin(), due.end(), [](const Task& a, const Task& b) {
    return a.due != b.due ? a.due < b.due : a.sequence < b.sequence;
  });
  std::vector<Task> running;
  running.swap(due);
  for (auto& t : running) t.fn();
}

}  // namespace packages::ads
