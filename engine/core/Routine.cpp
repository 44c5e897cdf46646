#include "engine/core/Routine.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

void Routine::promise_type::unhandled_exception() {
  try {
    throw;
  } catch (const std::exception& e) {
    Debug::LogError(std::string("routine failed: ") + e.what());
  } catch (...) {
    Debug::LogError("routine failed");
  }
}

std::suspend_always Routine::promise_type::await_transform(WaitSeconds w) {
  wait = WaitKind::Scaled;
  until = Time::Now() + w.seconds;
  return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitRealtime w) {
  wait = WaitKind::Realtime;
  until = Time::UnscaledNow() + w.seconds;
  return {};
}

std::suspend_always Routine::promise_type::await_transform(NextFrame) {
  wait = WaitKind::Frame;
  frame = Time::FrameCount();
  return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitUntil w) {
  wait = WaitKind::Until;
  condition = std::move(w.condition);
  return {};
}

std::suspend_always Routine::promise_type::await_transform(Routine&& child) {
  wait = WaitKind::None;
  pendingChild = child.Release();
  return {};
}

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (handle) handle.destroy();
    handle = other.handle;
    other.handle = {};
  }
  return *this;
}

Routine::~Routine() {
  if (handle) handle.destroy();
}

}  // namespace engine
