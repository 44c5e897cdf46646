#include "engine/platform/FolderFlusher.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <condition_variable>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {
namespace {

void FlushNow(const std::string& folder) {
  const int dir = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir < 0) return;
  ::fsync(dir);
  ::close(dir);
}

// Never destroyed: a write made while other static objects are torn down still finds it, and
// flushes in place once the worker has stopped at exit.
class Flusher {
 public:
  void Ask(const std::string& folder) {
    std::unique_lock lock(mutex);
    if (stopped) {
      lock.unlock();
      FlushNow(folder);
      return;
    }
    MarkPending(folder);
    if (!worker.joinable()) {
      worker = std::thread([this] { Run(); });
      std::atexit([] { Get().Stop(); });
    }
    wake.notify_one();
  }

  void Wait() {
    std::unique_lock lock(mutex);
    done.wait(lock, [&] { return stopped || (!AnyPending() && !busy); });
  }

  static Flusher& Get() {
    static Flusher* flusher = new Flusher;
    return *flusher;
  }

 private:
  void Run() {
    std::unique_lock lock(mutex);
    for (;;) {
      wake.wait(lock, [&] { return stopping || AnyPending(); });
      Slot* next = OldestPending();
      if (!next) break;
      next->pending = false;
      busy = next;
      lock.unlock();
      // The slot stays put and its name unchanged while it is busy.
      FlushNow(next->folder);
      lock.lock();
      busy = nullptr;
      done.notify_all();
    }
  }

  void Stop() {
    {
      std::lock_guard lock(mutex);
      stopping = true;
    }
    wake.notify_one();
    if (worker.joinable()) worker.join();
    std::lock_guard lock(mutex);
    stopped = true;
    done.notify_all();
  }

  std::mutex mutex;
  std::condition_variable wake;
  std::condition_variable done;
  // One slot a folder ever asked for (a process writes to a handful), kept with its name so a
  // request asks nothing of the heap; idle slots are let go when there are many.
  struct Slot {
    std::string folder;
    bool pending = false;
    unsigned long order = 0;
  };
  static constexpr std::size_t kIdleSlotsKept = 16;

  void MarkPending(const std::string& folder) {
    Slot* slot = nullptr;
    for (const auto& s : slots)
      if (s->folder == folder) slot = s.get();
    if (!slot) {
      if (slots.size() >= kIdleSlotsKept)
        std::erase_if(slots, [&](const auto& s) { return !s->pending && s.get() != busy; });
      slots.push_back(std::make_unique<Slot>(Slot{folder}));
      slot = slots.back().get();
    }
    if (!slot->pending) slot->order = ++requests;
    slot->pending = true;
  }
  bool AnyPending() const {
    return std::any_of(slots.begin(), slots.end(), [](const auto& s) { return s->pending; });
  }
  Slot* OldestPending() const {
    Slot* oldest = nullptr;
    for (const auto& s : slots)
      if (s->pending && (!oldest || s->order < oldest->order)) oldest = s.get();
    return oldest;
  }

  std::vector<std::unique_ptr<Slot>> slots;
  unsigned long requests = 0;
  const Slot* busy = nullptr;
  bool stopping = false;
  bool stopped = false;
  std::thread worker;
};

}  // namespace

void FlushFolderSoon(const std::string& folder) {
  Flusher::Get().Ask(folder);
}

void WaitForFolderFlushes() {
  Flusher::Get().Wait();
}

}  // namespace engine
