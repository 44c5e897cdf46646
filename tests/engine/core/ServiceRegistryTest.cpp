// Engine-scoped services: one per type, made on first request, ended newest first after the
// engine's scenes, and made afresh by the next engine.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/ServiceRegistry.h"

using namespace engine;

namespace {

std::vector<std::string> ended;

struct Counter {
  Counter() = default;
  explicit Counter(int v) : value(v) {}
  ~Counter() { ended.push_back("Counter " + std::to_string(value)); }
  int value = 0;
};

struct Leaf {
  ~Leaf() { ended.emplace_back("Leaf"); }
};

// Makes another service while it is being made.
struct Trunk {
  explicit Trunk(ServiceRegistry& registry) : leaf(registry.Get<Leaf>()) {}
  ~Trunk() { ended.emplace_back("Trunk"); }
  Leaf& leaf;
};

struct Shared : std::enable_shared_from_this<Shared> {};

class ServiceRegistryTest : public ::testing::Test {
 protected:
  ServiceRegistryTest() { ended.clear(); }
};

TEST_F(ServiceRegistryTest, OneServicePerTypeMadeOnFirstRequest) {
  ServiceRegistry registry;
  EXPECT_EQ(registry.Find<Counter>(), nullptr);
  Counter& counter = registry.Get<Counter>();
  counter.value = 4;
  EXPECT_EQ(&registry.Get<Counter>(), &counter);
  EXPECT_EQ(registry.Find<Counter>(), &counter);
  EXPECT_EQ(registry.Find<Leaf>(), nullptr) << "types are told apart";
  registry.Get<Leaf>();
  EXPECT_EQ(registry.Find<Counter>()->value, 4);
}

TEST_F(ServiceRegistryTest, EmplaceReplacesAndTheEarlierServiceEndsOnceTheNewOneIsMade) {
  ServiceRegistry registry;
  registry.Emplace<Counter>(1);
  Counter& second = registry.Emplace<Counter>(2);
  EXPECT_EQ(ended, std::vector<std::string>{"Counter 1"});
  EXPECT_EQ(&registry.Get<Counter>(), &second);
  EXPECT_EQ(second.value, 2);
}

TEST_F(ServiceRegistryTest, EndsNewestFirstSoAUserEndsBeforeWhatItUses) {
  {
    ServiceRegistry registry;
    registry.Emplace<Counter>(7);
    registry.Emplace<Trunk>(registry);
    EXPECT_EQ(registry.Find<Leaf>(), &registry.Find<Trunk>()->leaf);
  }
  // The leaf is complete before the trunk that asked for it, so it ends after it.
  EXPECT_EQ(ended, (std::vector<std::string>{"Trunk", "Leaf", "Counter 7"}));
}

TEST_F(ServiceRegistryTest, HeldSharedSoAServiceCanHandOutWeakHandles) {
  std::weak_ptr<Shared> handle;
  {
    ServiceRegistry registry;
    handle = registry.Get<Shared>().weak_from_this();
    EXPECT_EQ(handle.lock().get(), registry.Find<Shared>());
  }
  EXPECT_TRUE(handle.expired());
}

// Reaches its service while the engine tears its scenes down.
class ServiceUser : public Behaviour {
 public:
  void OnDestroy() override {
    if (Counter* counter = Engine::Get().Services().Find<Counter>())
      ended.push_back("user saw " + std::to_string(counter->value));
  }
};

TEST_F(ServiceRegistryTest, BelongToTheEngineAndOutliveItsScenes) {
  {
    Engine first;
    GameObject::Create("User").AddComponent<ServiceUser>();
    first.Services().Get<Counter>().value = 9;
    first.Frame(1.0f / 60.0f);
  }
  EXPECT_EQ(ended, (std::vector<std::string>{"user saw 9", "Counter 9"}));

  Engine second;
  EXPECT_EQ(second.Services().Find<Counter>(), nullptr);
  EXPECT_EQ(second.Services().Get<Counter>().value, 0);
}

}  // namespace
