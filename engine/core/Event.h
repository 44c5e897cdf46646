#pragma once
// Multicast event. Handlers run in subscription order. The handler list is fixed when a raise
// begins: a handler removed during the raise is still called by it, and one added during the
// raise is first called by the next raise.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

using EventToken = std::uint64_t;

template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  EventToken Subscribe(Handler handler) {
    auto next = std::make_shared<List>(handlers ? *handlers : List{});
    EventToken token = ++lastToken;
    next->push_back({token, std::move(handler)});
    handlers = std::move(next);
    return token;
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
    for (const auto& entry : *snapshot) entry.handler(args...);
  }
  void operator()(Args... args) const { Raise(args...); }

 private:
  struct Entry {
    EventToken token;
    Handler handler;
  };
  using List = std::vector<Entry>;
  std::shared_ptr<const List> handlers;
  EventToken lastToken = 0;
};

}  // namespace engine
