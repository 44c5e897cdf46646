// Any callback may destroy anything: the object it runs on, another object woken in the same
// batch, or the whole tree. The engine must carry on without touching freed memory (the suite
// runs under AddressSanitizer), every awoken component hears OnDestroy exactly once, and the
// objects outside what was destroyed keep working.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Prefab.h"
#include "engine/core/Routine.h"
#include "tests/support/TestEngine.h"

using namespace engine;

namespace {

enum class When { Awake, OnEnable, Start, Update, OnDisable, OnDestroy, Routine, Invoke, Event };
enum class Target { Self, Sibling, Tree };
enum class How { AtFrameEnd, Immediately };

struct Case {
  When when;
  Target target;
  How how;
};

std::string Describe(const Case& c) {
  static const char* whens[] = {"Awake",     "OnEnable", "Start",  "Update", "OnDisable",
                                "OnDestroy", "Routine",  "Invoke", "Event"};
  static const char* targets[] = {"Self", "Sibling", "Tree"};
  return std::string(whens[static_cast<int>(c.when)]) + "_" + targets[static_cast<int>(c.target)] +
         (c.how == How::Immediately ? "_Immediately" : "_AtFrameEnd");
}

// What every component of the tree heard, by object name.
struct Journal {
  std::map<std::string, int> destroys;
  std::map<std::string, int> updates;
};

// Globals, not fixture members: the engine tears the scene down after the fixture's members.
Journal journal;
Event<> ping;

class Counter : public Behaviour {
 public:
  explicit Counter(std::string id) : id(std::move(id)) {}
  void Update() override { journal.updates[id]++; }
  void OnDestroy() override { journal.destroys[id]++; }

 private:
  std::string id;
};

// Destroys its target from the chosen callback, once.
class Destroyer : public Behaviour {
 public:
  explicit Destroyer(Case c) : c(c) {}
  void Awake() override {
    if (c.when == When::Awake) Fire();
    if (c.when == When::Event) ping.Subscribe(*this, [this] { Fire(); });
  }
  void OnEnable() override {
    if (c.when == When::OnEnable) Fire();
  }
  void Start() override {
    if (c.when == When::Start) Fire();
    if (c.when == When::Routine) StartRoutine(FireLater());
    if (c.when == When::Invoke) Invoke("Fire", 0.05f, [this] { Fire(); });
  }
  void Update() override {
    if (c.when == When::Update) Fire();
  }
  void OnDisable() override {
    if (c.when == When::OnDisable) Fire();
  }
  void OnDestroy() override {
    journal.destroys["A.destroyer"]++;
    if (c.when == When::OnDestroy) Fire();
  }

 private:
  Routine FireLater() {
    co_await WaitSeconds(0.05f);
    Fire();
  }
  void Fire() {
    if (fired) return;
    fired = true;
    GameObject& self = GetGameObject();
    GameObject* target = &self;
    if (c.target == Target::Sibling) target = self.Parent()->FindChild("B");
    if (c.target == Target::Tree) target = &self.Root();
    if (!target) return;
    if (c.how == How::Immediately)
      DestroyImmediate(*target);
    else
      Destroy(*target);
  }

  Case c;
  bool fired = false;
};

class DestroyFromCallbackTest : public testing_support::EngineTest,
                                public ::testing::WithParamInterface<Case> {
 protected:
  DestroyFromCallbackTest() { journal = {}; }
  ~DestroyFromCallbackTest() override { ping.Clear(); }

  // Root with children A (the destroyer between two counters) and B, built as one batch.
  GameObject& BuildTree() {
    Prefab prefab{"Tree", [this](GameObject& root) {
                    root.AddComponent<Counter>("Root");
                    GameObject& a = GameObject::Create("A", &root);
                    a.AddComponent<Counter>("A");
                    a.AddComponent<Destroyer>(GetParam());
                    a.AddComponent<Counter>("A.after");
                    GameObject& b = GameObject::Create("B", &root);
                    b.AddComponent<Counter>("B");
                  }};
    return Instantiate(prefab);
  }
};

TEST_P(DestroyFromCallbackTest, CarriesOnAndEveryComponentHearsOnDestroyOnce) {
  const Case c = GetParam();
  GameObject& bystander = GameObject::Create("Bystander");
  bystander.AddComponent<Counter>("Bystander");

  Ref<GameObject> root = &BuildTree();
  Ref<GameObject> a = root ? root->FindChild("A") : nullptr;
  Ref<GameObject> b = root ? root->FindChild("B") : nullptr;
  Step(2);
  if (c.when == When::Event) ping.Raise();
  if (c.when == When::OnDisable && root) root->SetActive(false);
  if (c.when == When::OnDestroy && a) DestroyImmediate(*a);
  StepSeconds(0.2f);

  const bool treeGone = c.target == Target::Tree;
  EXPECT_EQ(root.Alive(), !treeGone);
  EXPECT_EQ(a.Alive(), c.target == Target::Sibling && c.when != When::OnDestroy);
  EXPECT_EQ(b.Alive(), c.target == Target::Self && c.when != When::OnDestroy);
  for (const auto& [id, count] : journal.destroys) EXPECT_EQ(count, 1) << id;
  EXPECT_EQ(journal.destroys.count("Bystander"), 0u);
  EXPECT_GT(journal.updates["Bystander"], 0);

  // The engine keeps running normally afterwards.
  const int before = journal.updates["Bystander"];
  Step(3);
  EXPECT_EQ(journal.updates["Bystander"], before + 3);
}

std::vector<Case> AllCases() {
  std::vector<Case> cases;
  for (When when : {When::Awake, When::OnEnable, When::Start, When::Update, When::OnDisable,
                    When::OnDestroy, When::Routine, When::Invoke, When::Event})
    for (Target target : {Target::Self, Target::Sibling, Target::Tree})
      for (How how : {How::AtFrameEnd, How::Immediately}) {
        if (when == When::OnDestroy && target == Target::Self) continue;  // already going
        cases.push_back({when, target, how});
      }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Cases, DestroyFromCallbackTest, ::testing::ValuesIn(AllCases()),
                         [](const auto& info) { return Describe(info.param); });

}  // namespace
