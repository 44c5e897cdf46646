/*
 * Runs a behaviour's timed work: coroutines and delayed calls, kept in lists in the engine state
 * that all behaviours share. Starting either one appends a record, and RunRoutines and RunInvokes
 * walk those lists by index. Game code called from a walk may add, stop or cancel entries, so
 * records are marked rather than erased here and references are not kept across such calls. A
 * record stores its owner's id beside the pointer, which tells a dead owner from a new one at the
 * same address.
 */
#include "engine/core/Behaviour.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/internal/EngineState.h"

namespace engine {

// Reached only when a derived class does not override the method or calls up to it; the same goes
// for the two below.
void Behaviour::FixedUpdate() {
  Lifecycle::MarkEmpty(*this, Lifecycle::kFixedUpdate);
}

void Behaviour::Update() {
  Lifecycle::MarkEmpty(*this, Lifecycle::kUpdate);
}

void Behaviour::LateUpdate() {
  Lifecycle::MarkEmpty(*this, Lifecycle::kLateUpdate);
}

void Behaviour::Enabled(bool value) {
  if (enabled == value) return;
  enabled = value;
  // Before Awake, or once the object is destroyed, only the flag changes. Enabling under an
  // inactive object likewise stops at the flag.
  if (!Awoken() || GetGameObject().IsDestroyed()) return;
  if (value) {
    if (GetGameObject().ActiveInHierarchy()) Lifecycle::Enable(*this);
  } else {
    Lifecycle::Disable(*this);
  }
}

// Takes over the coroutine, so it must destroy it when refusing to start. Otherwise the routine
// runs at once up to its first wait and may even have finished when the handle is returned.
RoutineHandle Behaviour::StartRoutine(Routine routine) {
  Routine::Handle h = routine.Release();
  if (!h) return {};
  if (!GetGameObject().ActiveInHierarchy() || GetGameObject().IsDestroyed()) {
    Debug::LogWarning("Routine couldn't be started because the object '" + Name() +
                      "' is inactive");
    h.destroy();
    return {};
  }
  auto& s = Lifecycle::S();
  const std::uint64_t id = s.nextRoutineId++;
  s.routines.push_back({id, this, Id(), h});
  Lifecycle::DriveAt(s.routines.size() - 1);
  return {id};
}

void Behaviour::StopRoutine(RoutineHandle handle) {
  if (!handle) return;
  for (auto& r : Lifecycle::S().routines)
    if (r.id == handle.id) Lifecycle::Stop(r);
}

void Behaviour::StopAllRoutines() {
  Lifecycle::StopRoutinesOf(*this);
}

namespace {

// Room for the pending calls of a scene whose behaviours schedule one every step (a crash shot
// schedules its reset at each of its steps), so the list does not grow in the frames of a run.
constexpr std::size_t kPendingInvokesRoom = 256;

}  // namespace

void Behaviour::Invoke(std::string name, float delay, std::function<void()> fn) {
  auto& s = Lifecycle::S();
  if (s.invokes.capacity() < kPendingInvokesRoom) s.invokes.reserve(kPendingInvokesRoom);
  s.invokes.push_back({this, Id(), std::move(name), s.now + delay, 0, false, std::move(fn)});
}

void Behaviour::InvokeRepeating(std::string name, float first, float every,
                                std::function<void()> fn) {
  auto& s = Lifecycle::S();
  if (s.invokes.capacity() < kPendingInvokesRoom) s.invokes.reserve(kPendingInvokesRoom);
  s.invokes.push_back({this, Id(), std::move(name), s.now + first, every, true, std::move(fn)});
}

void Behaviour::CancelInvoke(std::string_view name) {
  // Only marks the record, so a call running inside RunInvokes can cancel others, or itself,
  // without shifting the indexes.
  for (auto& r : Lifecycle::S().invokes)
    if (r.owner == this && Object::IsAlive(r.ownerId) && r.name == name) r.cancelled = true;
}

void Behaviour::CancelInvoke() {
  Lifecycle::CancelInvokesOf(*this);
}

bool Behaviour::IsInvoking(std::string_view name) const {
  for (const auto& r : Lifecycle::S().invokes)
    if (r.owner == this && !r.cancelled && r.name == name) return true;
  return false;
}

bool Behaviour::IsInvoking() const {
  for (const auto& r : Lifecycle::S().invokes)
    if (r.owner == this && !r.cancelled) return true;
  return false;
}

// --- routine scheduling -------------------------------------------------------------------

void Lifecycle::DestroyChain(Routine::Handle leaf) {
  while (leaf) {
    Routine::Handle parent = leaf.promise().parent;
    if (leaf.promise().pendingChild) leaf.promise().pendingChild.destroy();
    leaf.destroy();
    leaf = parent;
  }
}

// Resumes the innermost coroutine until one really waits. If A awaits B, B becomes the leaf and
// runs at once; when B ends, A goes on in the same call. An empty leaf afterwards means the whole
// routine has finished.
void Lifecycle::Drive(Engine::State::RoutineRecord& r) {
  while (r.leaf) {
    Routine::Handle h = r.leaf;
    h.resume();
    if (h.done()) {
      Routine::Handle parent = h.promise().parent;
      h.destroy();
      r.leaf = parent;
      if (!parent) return;
      continue;  // the parent resumes at once after its child
    }
    auto& p = h.promise();
    if (p.pendingChild) {
      Routine::Handle child = p.pendingChild;
      p.pendingChild = {};
      child.promise().parent = h;
      r.leaf = child;
      continue;  // the child runs at once up to its first wait
    }
    return;
  }
}

namespace {
bool Due(Routine::promise_type& p, const Engine::State& s) {
  switch (p.wait) {
    case Routine::WaitKind::Frame:
      // Strictly greater: a wait stamped with frame 10 is due from frame 11, not again in the same
      // frame.
      return s.frame > p.frame;
    case Routine::WaitKind::Scaled:
      return s.now >= p.until;
    case Routine::WaitKind::Realtime:
      return s.unscaledNow >= p.until;
    case Routine::WaitKind::Until:
      return !p.condition || p.condition();
    case Routine::WaitKind::None:
      return true;
  }
  return true;
}
}  // namespace

void Lifecycle::Stop(Engine::State::RoutineRecord& r) {
  // A coroutine cannot be destroyed while it is executing, so the request is left for DriveAt to
  // carry out once it has suspended.
  if (r.running) {
    r.stopRequested = true;
  } else if (r.leaf) {
    Routine::Handle leaf = r.leaf;
    // Emptied first, so a destructor in the coroutine that stops it again finds nothing left to
    // destroy.
    r.leaf = {};
    DestroyChain(leaf);
  }
}

void Lifecycle::DriveAt(std::size_t i) {
  auto& s = S();
  // Works on a copy, because the routine may start others and make the vector reallocate.
  Engine::State::RoutineRecord record = s.routines[i];
  s.routines[i].running = true;
  Drive(record);
  // The index is stable: only appends happen while routines run.
  auto& stored = s.routines[i];
  stored.running = false;
  if (stored.stopRequested) {
    stored.stopRequested = false;
    stored.leaf = {};
    // The copy holds the current leaf; the stored one dates from before the run and may already be
    // destroyed.
    DestroyChain(record.leaf);
  } else {
    stored.leaf = record.leaf;
  }
}

void Lifecycle::RunRoutines() {
  auto& s = S();
  // Routines started during this pass have already run to their first wait, so they are left for
  // the next pass.
  const std::size_t count = s.routines.size();
  for (std::size_t i = 0; i < count; ++i) {
    auto& r = s.routines[i];
    if (!r.leaf) continue;
    if (!Object::IsAlive(r.ownerId)) {
      Stop(r);
      continue;
    }
    if (!Due(r.leaf.promise(), s)) continue;
    DriveAt(i);
  }
}

void Lifecycle::StopRoutinesOf(Behaviour& b) {
  for (auto& r : S().routines)
    if (r.owner == &b && r.ownerId == b.Id()) Stop(r);
}

void Lifecycle::CancelInvokesOf(Behaviour& b) {
  for (auto& r : S().invokes)
    if (r.owner == &b && r.ownerId == b.Id()) r.cancelled = true;
}

void Lifecycle::RunInvokes() {
  auto& s = S();
  // Calls added by a callback wait for the next pass, even with no delay.
  const std::size_t count = s.invokes.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (s.invokes[i].cancelled) continue;
    if (!Object::IsAlive(s.invokes[i].ownerId)) {
      s.invokes[i].cancelled = true;
      continue;
    }
    if (s.invokes[i].due > s.now) continue;
    std::function<void()> fn = s.invokes[i].fn;  // the call may add invokes
    if (s.invokes[i].repeating) {
      // Counted from the due time, not from now, so lateness does not add up: due at 1.0 with an
      // interval of 0.5 and run at 1.2, it is next due at 1.5. It runs at most once a pass, and
      // the minimum step keeps a zero interval moving forward.
      s.invokes[i].due += std::max(s.invokes[i].every, 1e-4f);
    } else {
      // Marked before the call, so inside it IsInvoking no longer counts this entry.
      s.invokes[i].cancelled = true;
    }
    if (fn) fn();
  }
}

}  // namespace engine
