// The forms a class-level instance takes: the first scene component wins, the latest wins, or
// a survivor keeps serving across scene loads while later copies are destroyed at once, at the
// end of the frame, or left alone. Every slot answers null once its holder is destroyed. A
// plain object lives for the process.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Singleton.h"
#include "tests/support/TestEngine.h"

using namespace engine;

namespace {

enum class Form {
  First,
  Latest,
  SurvivorCopyDestroyedAtOnce,
  SurvivorCopyDestroyedAtFrameEnd,
  SurvivorCopyLeftAlone
};

// Globals, not fixture members: the engine tears its scenes down after the fixture's members.
Form form = Form::First;

class Probe;
// Declared while Probe is still an incomplete type, because Probe's own methods below use the
// slot.
SingletonSlot<Probe> slot;

class Probe : public Behaviour {
 public:
  static Probe* Instance() { return slot.Get(); }

  // Runs within AddComponent: the tests read Instance() straight after making a probe. The form
  // must therefore be set before the first probe is made.
  void Awake() override {
    switch (form) {
      case Form::First:
        slot.ClaimFirst(*this);
        break;
      case Form::Latest:
        slot.Take(*this);
        break;
      case Form::SurvivorCopyDestroyedAtOnce:
        slot.ClaimSurvivor(*this, LaterCopy::DestroyAtOnce);
        break;
      case Form::SurvivorCopyDestroyedAtFrameEnd:
        slot.ClaimSurvivor(*this, LaterCopy::DestroyAtFrameEnd);
        break;
      case Form::SurvivorCopyLeftAlone:
        slot.ClaimSurvivor(*this, LaterCopy::LeaveAlone);
        break;
    }
  }
  // Each probe calls this, even a copy that never held the slot. The survivor cases rely on that
  // being harmless: the copy's release must leave the original as holder.
  void OnDestroy() override { slot.Release(*this); }
};

enum class Holder { Original, Copy };

struct Case {
  const char* name;
  Form form;
  // Read after the first of two steps. A copy destroyed at the frame's end is still there then, so
  // its row says true here and yet counts one probe after the second step.
  bool copyLeftAfterItsFrame;  // the copy's object still there once the loading frame ended
  int probesAfterLoad;
  Holder holderAfterLoad;
};

const Case kCases[] = {
    // The original goes with its scene; the slot, holding a destroyed object, takes the copy.
    {"FirstOneWins", Form::First, true, 1, Holder::Copy},
    {"LatestWins", Form::Latest, true, 1, Holder::Copy},
    {"SurvivorCopyDestroyedAtOnce", Form::SurvivorCopyDestroyedAtOnce, false, 1, Holder::Original},
    {"SurvivorCopyDestroyedAtFrameEnd", Form::SurvivorCopyDestroyedAtFrameEnd, true, 1,
     Holder::Original},
    {"SurvivorCopyLeftAlone", Form::SurvivorCopyLeftAlone, true, 2, Holder::Original},
};

class SingletonSlotTest : public testing_support::EngineTest,
                          public ::testing::WithParamInterface<Case> {
 protected:
  // The slot is global and outlives each case, so it is emptied here, and the form is set before
  // any probe wakes and reads it.
  SingletonSlotTest() {
    slot = {};
    form = GetParam().form;
  }

  static Probe& MakeProbe(const std::string& name) {
    return GameObject::Create(name).AddComponent<Probe>();
  }
};

TEST_P(SingletonSlotTest, ServesAcrossASceneLoadAndAnswersNullOnceItsHolderIsDestroyed) {
  const Case& c = GetParam();
  Ref<Probe> original = &MakeProbe("Original");
  EXPECT_EQ(Probe::Instance(), original.Get());
  Step();

  Ref<GameObject> copy;
  // The builder runs during the step after LoadScene. The marker proves that the scene was built
  // even where the copy has already destroyed itself.
  SceneManager::Register("SingletonAgain", [&copy](Scene&) {
    copy = &MakeProbe("Copy").GetGameObject();
    GameObject::Create("Marker");
  });
  ASSERT_TRUE(SceneManager::LoadScene("SingletonAgain"));
  Step();
  ASSERT_TRUE(GameObject::Find("Marker")) << "the scene did not load";
  EXPECT_EQ(copy.Alive(), c.copyLeftAfterItsFrame);
  Step();

  EXPECT_EQ(FindObjectsOfType<Probe>().size(), static_cast<std::size_t>(c.probesAfterLoad));
  Probe* holder = Probe::Instance();
  ASSERT_TRUE(holder);
  if (c.holderAfterLoad == Holder::Original) {
    EXPECT_EQ(holder, original.Get());
    // A survivor outlives its first scene by being moved to the persistent one.
    EXPECT_EQ(&holder->GetGameObject().GetScene(), &SceneManager::PersistentScene());
  } else {
    EXPECT_FALSE(original.Alive());
    EXPECT_EQ(&holder->GetGameObject(), copy.Get());
  }

  // Destroying the holder empties the slot without waiting for a step. Where the copy was left
  // alone it is still alive here, yet the slot stays null, because a probe claims only in Awake.
  DestroyImmediate(holder->GetGameObject());
  EXPECT_EQ(Probe::Instance(), nullptr);
  Step();
  EXPECT_EQ(Probe::Instance(), nullptr) << "a component that woke earlier took the slot";
}

// The case names become part of the test names, so they must be unique and hold only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Forms, SingletonSlotTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

class FirstOneWinsTest : public testing_support::EngineTest {
 protected:
  FirstOneWinsTest() {
    slot = {};
    form = Form::First;
  }
};

TEST_F(FirstOneWinsTest, ASecondComponentDoesNotReplaceALiveHolderButAWakingOneFillsAVacancy) {
  Probe& first = GameObject::Create("First").AddComponent<Probe>();
  Probe& second = GameObject::Create("Second").AddComponent<Probe>();
  EXPECT_EQ(Probe::Instance(), &first);
  EXPECT_TRUE(slot.Holds(first));
  EXPECT_FALSE(slot.Holds(second));

  Destroy(first.GetGameObject());
  EXPECT_EQ(Probe::Instance(), &first) << "Destroy takes effect at the end of the frame";
  Step();
  // The second probe is still alive but is not promoted: its one claim, made in Awake, was turned
  // down while the first held the slot.
  EXPECT_EQ(Probe::Instance(), nullptr);

  Probe& third = GameObject::Create("Third").AddComponent<Probe>();
  EXPECT_EQ(Probe::Instance(), &third);
}

// Its constructor is private, as a process-wide object's usually is.
class Tally {
 public:
  int value = 0;

 private:
  // Lets the singleton call the private constructor.
  friend class engine::ProcessSingleton<Tally>;
  Tally() = default;
};

// Without a default constructor, the object has to come from a factory passed to Get or from a
// value passed to Assign.
struct Loaded {
  explicit Loaded(int v) : value(v) {}
  int value;
};

TEST(ProcessSingletonTest, MadeOnFirstAccessAndKeptAcrossEngines) {
  Tally* made = nullptr;
  {
    Engine first;
    made = &ProcessSingleton<Tally>::Get();
    made->value = 3;
  }
  Engine second;
  EXPECT_EQ(&ProcessSingleton<Tally>::Get(), made);
  // The 3 written under the first engine shows that this is the same object, not a new one at the
  // same address.
  EXPECT_EQ(ProcessSingleton<Tally>::Get().value, 3);
}

TEST(ProcessSingletonTest, AssignKeepsTheObjectAndResetStartsAfresh) {
  using Slot = ProcessSingleton<Loaded>;
  // The slot is process-wide, so an earlier run in the same process could have left an object in
  // it.
  Slot::Reset();
  EXPECT_EQ(Slot::Find(), nullptr);
  Loaded& made = Slot::Get([] { return Loaded(5); });
  EXPECT_EQ(Slot::Get([] { return Loaded(6); }).value, 5) << "made only on first access";

  Loaded& assigned = Slot::Assign(Loaded(7));
  // Assign writes 7 into the existing object, so references taken earlier stay valid and see the
  // new value.
  EXPECT_EQ(&assigned, &made);
  EXPECT_EQ(Slot::Find()->value, 7);

  Slot::Reset();
  EXPECT_EQ(Slot::Find(), nullptr);
  // With the slot empty, Assign makes the object itself.
  EXPECT_EQ(Slot::Assign(Loaded(8)).value, 8);
  Slot::Reset();
}

}  // namespace
