#include "engine/core/Routine.h"

#include <exception>
#include <mutex>
#include <new>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

#if defined(__SANITIZE_ADDRESS__)
#define LANESHIFT_ROUTINE_FRAMES_FROM_HEAP 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define LANESHIFT_ROUTINE_FRAMES_FROM_HEAP 1
#endif
#endif

namespace engine {
namespace {

// Finished routines' frames by size class (64-byte steps up to 2 KiB; larger ones go back to
// the heap). It only ever holds as many frames as once ran at the same time, and it is never
// destroyed, so a routine ended during the exit still has somewhere to go. Under
// AddressSanitizer frames come from the heap, so a use after the end is still caught.
class RoutineFramePool {
 public:
  // A few frames of each small size wait from the start, so the first routines of a kind
  // started in play (a fog fade at a new theme) take one instead of asking the heap.
  RoutineFramePool() {
    for (std::size_t c = 0; c < kClassesPrewarmed; ++c)
      for (int i = c < kClassesPrewarmed / 2 ? 4 : 2; i > 0; --i)
        Give(::operator new((c + 1) * kStep), (c + 1) * kStep);
  }

  void* Take(std::size_t size) {
    const std::size_t c = ClassOf(size);
    if (c >= kClasses) return ::operator new(size);
    {
      std::lock_guard lock(mutex);
      if (FreeFrame* frame = free[c]) {
        free[c] = frame->next;
        return frame;
      }
    }
    return ::operator new((c + 1) * kStep);
  }

  void Give(void* block, std::size_t size) {
    const std::size_t c = ClassOf(size);
    if (c >= kClasses) {
      ::operator delete(block);
      return;
    }
    auto* frame = static_cast<FreeFrame*>(block);
    std::lock_guard lock(mutex);
    frame->next = free[c];
    free[c] = frame;
  }

 private:
  static constexpr std::size_t kStep = 64;
  static constexpr std::size_t kClasses = 32;
  static constexpr std::size_t kClassesPrewarmed = 16;
  struct FreeFrame {
    FreeFrame* next;
  };
  static std::size_t ClassOf(std::size_t size) { return size == 0 ? 0 : (size - 1) / kStep; }

  std::mutex mutex;
  FreeFrame* free[kClasses] = {};
};

RoutineFramePool& FramePool() {
  static RoutineFramePool* pool = new RoutineFramePool;
  return *pool;
}

}  // namespace

void* Routine::promise_type::operator new(std::size_t size) {
#ifdef LANESHIFT_ROUTINE_FRAMES_FROM_HEAP
  return ::operator new(size);
#else
  return FramePool().Take(size);
#endif
}

void Routine::promise_type::operator delete(void* frame, std::size_t size) noexcept {
#ifdef LANESHIFT_ROUTINE_FRAMES_FROM_HEAP
  (void)size;
  ::operator delete(frame);
#else
  FramePool().Give(frame, size);
#endif
}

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
