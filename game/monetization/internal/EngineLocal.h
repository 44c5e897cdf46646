#pragma once
// Class-level objects of the monetization kit live as long as the running engine, so that a
// fresh engine (a new process, or a test) starts them afresh.
#include <memory>

#include "engine/core/Engine.h"

namespace Moravel::Monetization {

template <class T>
class EngineLocal : public engine::System {
 public:
  std::shared_ptr<T> value;
};

template <class T>
std::shared_ptr<T>& LocalInstance() {
  return engine::Engine::Get().GetSystem<EngineLocal<T>>().value;
}

}  // namespace Moravel::Monetization
