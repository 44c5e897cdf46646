#pragma once
// Timed routines as C++20 coroutines. A behaviour method returning Routine is started with
// Behaviour::StartRoutine. Inside it:
//   co_await WaitSeconds(s);    // scaled game time
//   co_await WaitRealtime(s);   // unscaled time
//   co_await NextFrame();       // resumes in the next frame's routine pass
//   co_await WaitUntil(pred);   // checked once per frame
//   co_await OtherRoutine();    // runs the child to completion first
// Routines resume on the main thread after Update. A stopped routine destroys its whole chain
// of awaited children, so nothing stays queued.
#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <functional>

namespace engine {

struct WaitSeconds {
  float seconds;
};
struct WaitRealtime {
  float seconds;
};
struct NextFrame {};
struct WaitUntil {
  std::function<bool()> condition;
};

class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  enum class WaitKind { None, Frame, Scaled, Realtime, Until };

  struct promise_type {
    WaitKind wait = WaitKind::None;
    double until = 0;
    std::int64_t frame = 0;
    std::function<bool()> condition;
    Handle pendingChild;
    Handle parent;

    // A finished routine's frame is kept for the next routine of its size, so a routine
    // started again and again (a coin pulled by the magnet) asks nothing of the heap.
    static void* operator new(std::size_t size);
    static void operator delete(void* frame, std::size_t size) noexcept;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();

    std::suspend_always await_transform(WaitSeconds w);
    std::suspend_always await_transform(WaitRealtime w);
    std::suspend_always await_transform(NextFrame);
    std::suspend_always await_transform(WaitUntil w);
    std::suspend_always await_transform(Routine&& child);
  };

  Routine() = default;
  explicit Routine(Handle h) : handle(h) {}
  Routine(Routine&& other) noexcept : handle(other.handle) { other.handle = {}; }
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  // Gives up ownership of the coroutine frame.
  Handle Release() {
    Handle h = handle;
    handle = {};
    return h;
  }

 private:
  Handle handle;
};

// Identifies one started routine; empty (id 0) when starting failed.
struct RoutineHandle {
  std::uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
};

}  // namespace engine
