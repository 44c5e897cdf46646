#pragma once
// The listener list of a UI control (a button's click, a slider's value change). Listeners run
// in the order they were added; the list is fixed when an invocation begins, so a listener
// removed while the event runs is still called by that run.
#include <functional>
#include <utility>

#include "engine/core/Event.h"

namespace engine {

template <class... Args>
class UIEvent {
 public:
  EventToken AddListener(std::function<void(Args...)> listener) {
    return event.Subscribe(std::move(listener));
  }
  // Unknown tokens are ignored.
  void RemoveListener(EventToken token) { event.Unsubscribe(token); }
  void RemoveAllListeners() { event.Clear(); }
  std::size_t ListenerCount() const { return event.SubscriberCount(); }
  void Invoke(Args... args) const { event.Raise(args...); }

 private:
  Event<Args...> event;
};

}  // namespace engine
