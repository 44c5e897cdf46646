/*
 * Checks when objects and their components wake, start, update and go, and how scene loads and
 * handles follow that. Recorder components write each callback into one global log, and the tests
 * compare that log with the exact sequence expected. Activating, disabling and instantiating show
 * their callbacks without a frame being run, while a plain Destroy and a scene load are followed
 * by a Step before their results are checked.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Prefab.h"
#include "engine/core/SceneManager.h"
#include "tests/support/TestEngine.h"

using namespace engine;

namespace {
std::vector<std::string> calls;

// Writes every callback to the log under its id, so the log shows both the order of callbacks and
// whose they were.
class Recorder : public Behaviour {
 public:
  explicit Recorder(std::string id) : id(std::move(id)) {}
  void Awake() override { calls.push_back(id + ".Awake"); }
  void OnEnable() override { calls.push_back(id + ".OnEnable"); }
  void Start() override { calls.push_back(id + ".Start"); }
  void Update() override { calls.push_back(id + ".Update"); }
  void OnDisable() override { calls.push_back(id + ".OnDisable"); }
  void OnDestroy() override { calls.push_back(id + ".OnDestroy"); }
  std::string id;
};

class LifecycleTest : public testing_support::EngineTest {
 protected:
  // Entries left by an earlier test would break the exact comparisons.
  LifecycleTest() { calls.clear(); }
};
}  // namespace

TEST_F(LifecycleTest, CallbacksRunInOrderAndInCreationOrder) {
  GameObject& a = GameObject::Create("a");
  a.AddComponent<Recorder>("a");
  GameObject& b = GameObject::Create("b");
  b.AddComponent<Recorder>("b");
  Step();
  // Each object is awakened and enabled before the next one, whereas all starts come before the
  // first update.
  EXPECT_EQ(calls, (std::vector<std::string>{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable",
                                             "a.Start", "b.Start", "a.Update", "b.Update"}));
  calls.clear();
  Destroy(a);
  EXPECT_EQ(calls, std::vector<std::string>{});  // takes effect at the end of the frame
  Step();
  // An object marked for destruction still gets its update in that frame, and is disabled before
  // it is destroyed.
  EXPECT_EQ(calls,
            (std::vector<std::string>{"a.Update", "b.Update", "a.OnDisable", "a.OnDestroy"}));
}

TEST_F(LifecycleTest, InactiveObjectWakesWhenFirstActivated) {
  GameObject& o = GameObject::Create("o");
  // Switched off before the component is added, so that nothing wakes until the activation further
  // down.
  o.SetActive(false);
  o.AddComponent<Recorder>("o");
  Step();
  EXPECT_TRUE(calls.empty());
  o.SetActive(true);
  Step();
  EXPECT_EQ(calls, (std::vector<std::string>{"o.Awake", "o.OnEnable", "o.Start", "o.Update"}));
  calls.clear();
  o.SetActive(false);
  o.SetActive(true);
  // Switching off and on again takes effect at once, with no frame between, and does not repeat
  // Awake or Start.
  EXPECT_EQ(calls, (std::vector<std::string>{"o.OnDisable", "o.OnEnable"}));
}

TEST_F(LifecycleTest, DisabledBehaviourAwakesButIsNotEnabledOrUpdated) {
  GameObject& o = GameObject::Create("o");
  // The object is inactive while the component is added, which leaves room to disable the
  // component before it wakes.
  o.SetActive(false);
  auto& r = o.AddComponent<Recorder>("o");
  r.Enabled(false);
  o.SetActive(true);
  Step();
  EXPECT_EQ(calls, std::vector<std::string>{"o.Awake"});
}

TEST_F(LifecycleTest, RefsAnswerNullOnceDestroyed) {
  GameObject& o = GameObject::Create("o");
  GameObject& child = GameObject::Create("child", &o);
  Recorder& r = child.AddComponent<Recorder>("c");
  Ref<GameObject> ro(&o);
  Ref<GameObject> rc(&child);
  Ref<Recorder> rr(&r);
  // Destroying the parent takes the child and the child's component with it, so all three handles
  // must go null.
  Destroy(o);
  EXPECT_TRUE(ro && rc && rr);  // still alive until the end of the frame
  Step();
  EXPECT_FALSE(ro);
  EXPECT_FALSE(rc);
  EXPECT_FALSE(rr);
  // A new object reusing the slot does not revive the old handle.
  GameObject& fresh = GameObject::Create("fresh");
  EXPECT_FALSE(ro);
  EXPECT_TRUE(Ref<GameObject>(&fresh));
}

TEST_F(LifecycleTest, DelayedDestroyUsesScaledTime) {
  GameObject& o = GameObject::Create("o");
  Ref<GameObject> ref(&o);
  Destroy(o, 0.5f);
  // At 0.4 s the 0.5 s delay is still running; after 0.2 s more it has passed.
  StepSeconds(0.4f);
  EXPECT_TRUE(ref);
  StepSeconds(0.2f);
  EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, PrefabInstancesWakeOnceTheTreeIsBuilt) {
  Prefab prefab{"Car", [](GameObject& root) {
                  root.AddComponent<Recorder>("root");
                  GameObject::Create("Wheel", &root).AddComponent<Recorder>("wheel");
                  calls.push_back("built");
                }};
  GameObject& car = Instantiate(prefab, Vec3(1, 2, 3), Identity());
  // "built" comes first: components added by the prefab's function stay asleep until the whole
  // tree exists, then wake from the root down.
  EXPECT_EQ(calls, (std::vector<std::string>{"built", "root.Awake", "root.OnEnable", "wheel.Awake",
                                             "wheel.OnEnable"}));
  EXPECT_EQ(car.GetTransform().Position(), Vec3(1, 2, 3));
  // The wheel has no offset of its own, so it stands where the root was placed.
  EXPECT_EQ(car.FindChild("Wheel")->GetTransform().Position(), Vec3(1, 2, 3));
}

TEST_F(LifecycleTest, LookupsSeeOnlyActiveObjects) {
  GameObject& a = GameObject::Create("a");
  a.Tag("Player");
  a.AddComponent<Recorder>("a");
  EXPECT_EQ(GameObject::FindWithTag("Player"), &a);
  EXPECT_EQ(FindObjectOfType<Recorder>(), a.GetComponent<Recorder>());
  // Hides the object from both lookups at once, without a frame in between.
  a.SetActive(false);
  EXPECT_EQ(GameObject::FindWithTag("Player"), nullptr);
  EXPECT_EQ(FindObjectOfType<Recorder>(), nullptr);
}

TEST_F(LifecycleTest, PersistentObjectsSurviveSceneLoads) {
  SceneManager::Register("One", [](Scene&) { GameObject::Create("local"); });
  SceneManager::Register("Two", [](Scene&) {});
  ASSERT_TRUE(SceneManager::LoadScene("One"));
  Step();
  // Created while scene One is active, so without DontDestroyOnLoad it would be at stake in the
  // next load, as "local" is.
  GameObject& keeper = GameObject::Create("keeper");
  DontDestroyOnLoad(keeper);
  Ref<GameObject> local(GameObject::Find("local"));
  ASSERT_TRUE(local);
  SceneManager::LoadScene("Two");
  Step();
  EXPECT_EQ(SceneManager::ActiveSceneName(), "Two");
  EXPECT_FALSE(local);
  EXPECT_EQ(GameObject::Find("keeper"), &keeper);
}

TEST_F(LifecycleTest, BackgroundLoadHoldsActivationUntilAllowed) {
  SceneManager::Register("Next",
                         [](Scene&) { GameObject::Create("n").AddComponent<Recorder>("n"); });
  auto op = SceneManager::LoadSceneAsync("Next");
  ASSERT_TRUE(op);
  // Set before the first frame runs, so the load cannot activate the scene ahead of the checks.
  op->AllowSceneActivation(false);
  Step(30);
  // Progress stops at 0.9 while activation is held back, however many frames pass.
  EXPECT_FLOAT_EQ(op->Progress(), 0.9f);
  EXPECT_FALSE(op->IsDone());
  EXPECT_NE(SceneManager::ActiveSceneName(), "Next");
  EXPECT_TRUE(calls.empty());  // built, but not awake
  op->AllowSceneActivation(true);
  Step();
  EXPECT_TRUE(op->IsDone());
  EXPECT_EQ(SceneManager::ActiveSceneName(), "Next");
  // The frame that activates the scene only wakes and enables its objects; Start has not run yet.
  EXPECT_EQ(calls, (std::vector<std::string>{"n.Awake", "n.OnEnable"}));
}

TEST_F(LifecycleTest, UnknownSceneIsRefusedWithAnError) {
  EXPECT_FALSE(SceneManager::LoadScene("Nowhere"));
  EXPECT_EQ(SceneManager::LoadSceneAsync("Nowhere"), nullptr);
  // One error for each of the two refused loads.
  EXPECT_EQ(log.CountLevel(LogLevel::Error), 2);
}
