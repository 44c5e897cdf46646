#include "engine/platform/FolderFlusher.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <thread>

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
    if (std::find(pending.begin(), pending.end(), folder) == pending.end())
      pending.push_back(folder);
    if (!worker.joinable()) {
      worker = std::thread([this] { Run(); });
      std::atexit([] { Get().Stop(); });
    }
    wake.notify_one();
  }

  void Wait() {
    std::unique_lock lock(mutex);
    done.wait(lock, [&] { return stopped || (pending.empty() && !busy); });
  }

  static Flusher& Get() {
    static Flusher* flusher = new Flusher;
    return *flusher;
  }

 private:
  void Run() {
    std::unique_lock lock(mutex);
    for (;;) {
      wake.wait(lock, [&] { return stopping || !pending.empty(); });
      if (pending.empty()) break;
      const std::string folder = std::move(pending.front());
      pending.pop_front();
      busy = true;
      lock.unlock();
      FlushNow(folder);
      lock.lock();
      busy = false;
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
  std::deque<std::string> pending;
  bool busy = false;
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
