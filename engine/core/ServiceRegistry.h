#pragma once
// Engine-scoped services: at most one object of each type, made on first request and ended
// with the engine, so a fresh engine (a new process, or a test) starts every service afresh.
// A service takes no part in the frame; state that has to run in a frame stage is a System.
//
// Services are held by shared_ptr, so one may hand out weak_from_this(). They end after the
// engine's scenes and systems, newest first: a service that one's constructor asked for is
// complete before it, so it ends after the one that uses it. By then no engine is current, so
// a service's destructor must not reach the runtime. Main thread only.
#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

class ServiceRegistry {
 public:
  ServiceRegistry() = default;
  ServiceRegistry(const ServiceRegistry&) = delete;
  ServiceRegistry& operator=(const ServiceRegistry&) = delete;
  ~ServiceRegistry() { Clear(); }

  // The service of type T, default-made on first request.
  template <class T>
  T& Get() {
    if (T* found = Find<T>()) return *found;
    return Emplace<T>();
  }

  // The service of type T, or null while none is made.
  template <class T>
  T* Find() const {
    for (const Entry& e : entries)
      if (e.key == Key<T>()) return static_cast<T*>(e.object.get());
    return nullptr;
  }

  // Makes the service of type T from args, in place of one made earlier (which ends once the
  // new one is made).
  template <class T, class... Args>
  T& Emplace(Args&&... args) {
    std::shared_ptr<T> made = std::make_shared<T>(std::forward<Args>(args)...);
    T& service = *made;
    std::shared_ptr<void> replaced;
    auto same = std::find_if(entries.begin(), entries.end(),
                             [](const Entry& e) { return e.key == Key<T>(); });
    if (same != entries.end()) {
      replaced = std::move(same->object);
      entries.erase(same);
    }
    entries.push_back({Key<T>(), std::move(made)});
    return service;
  }

  // Ends every service, newest first. One made while this runs is ended too.
  void Clear() {
    while (!entries.empty()) {
      std::shared_ptr<void> last = std::move(entries.back().object);
      entries.pop_back();
      last.reset();
    }
  }

 private:
  // One address per type, the same in every translation unit.
  template <class T>
  static const void* Key() {
    static const char tag = 0;
    return &tag;
  }

  struct Entry {
    const void* key;
    std::shared_ptr<void> object;
  };
  std::vector<Entry> entries;
};

}  // namespace engine
