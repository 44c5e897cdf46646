#pragma once
// Multicast event. Handlers run in subscription order. The handler list is fixed when a raise
// begins: a handler removed during the raise is still called by it, and one added during the
// raise is first called by the next raise. A handler subscribed with an owner is skipped once
// the owner is destroyed, so a raise never calls into freed memory whatever its handlers destroy.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

using EventToken = std::uint64_t;

template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  EventToken Subscribe(Handler handler) { return Add(std::move(handler), ObjectId{}); }
  EventToken Subscribe(const Object& owner, Handler handler) {
    return Add(std::move(handler), owner.Id());
  }

  // Removes the handler with this token; unknown tokens are ignored.
  void Unsubscribe(EventToken token) {
    if (!handlers) return;
    auto next = std::make_shared<List>();
    next->reserve(handlers->size());
    for (const auto& entry : *handlers)
      if (entry.token != token) next->push_back(entry);
    handlers = next->empty() ? nullptr : std::move(next);
  }

  bool HasSubscribers() const { return handlers && !handlers->empty(); }
  std::size_t SubscriberCount() const { return handlers ? handlers->size() : 0; }
  void Clear() { handlers.reset(); }

  void Raise(Args... args) const {
    std::shared_ptr<const List> snapshot = handlers;  // keeps this raise's list alive
    if (!snapshot) return;
    for (const auto& entry : *snapshot)
      if (entry.owner.index == 0 || Object::IsAlive(entry.owner)) entry.handler(args...);
  }
  void operator()(Args... args) const { Raise(args...); }

 private:
  struct Entry {
    EventToken token;
    Handler handler;
    ObjectId owner;  // index 0: none
  };
  EventToken Add(Handler handler, ObjectId owner) {
    auto next = std::make_shared<List>(handlers ? *handlers : List{});
    EventToken token = ++lastToken;
    next->push_back({token, std::move(handler), owner});
    handlers = std::move(next);
    return token;
  }
  using List = std::vector<Entry>;
  std::shared_ptr<const List> handlers;
  EventToken lastToken = 0;
};

}  // namespace engine
