/*
 * Rolls a tagged body into a fixed volume and counts how often the volume's relay component raises
 * its event. Mover() and Volume() set up the two sides, and the tests vary the tag, where the
 * collider sits and whether the volume is a trigger. The last test needs no physics and switches
 * an object on and off instead.
 */
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/levels/TriggerRelays.h"
#include "tests/support/TestEngine.h"

namespace {

class TriggerRelaysTest : public testing_support::EngineTest {
 protected:
  // A floating body rolling into the volume at z = 5, its collider on the root or on a child.
  engine::GameObject& Mover(const std::string& rootTag, bool colliderOnChild) {
    auto& root = engine::GameObject::Create("Mover");
    // The tag goes on the root alone. With the collider on a child, the part that touches the
    // volume does not carry it, which is what the root comparison is for.
    root.Tag(rootTag);
    auto& body = root.AddComponent<engine::Rigidbody>();
    body.UseGravity(false);
    // At 10 units a second without gravity, the body covers the 5 units to the volume's centre in
    // half a second, so the one-second steps in the tests are enough.
    body.Velocity(engine::Vec3(0, 0, 10));
    engine::GameObject& holder =
        colliderOnChild ? engine::GameObject::Create("Bumper", &root) : root;
    holder.AddComponent<engine::BoxCollider>();
    return root;
  }
  template <class Relay>
  Relay& Volume(bool trigger) {
    auto& o = engine::GameObject::Create("Volume");
    o.GetTransform().Position(engine::Vec3(0, 0, 5));
    o.AddComponent<engine::BoxCollider>().IsTrigger(trigger);
    return o.AddComponent<Relay>();
  }
};

TEST_F(TriggerRelaysTest, TheTagIsLookedForOnTheColliderOrOnItsRoot) {
  struct Case {
    const char* rootTag;
    bool colliderOnChild;
    bool compareRoot;
    int expected;
  } cases[] = {{"Player", false, false, 1},
               {"Untagged", false, false, 0},
               {"Player", true, false, 0},
               {"Player", true, true, 1},
               {"Opponent", true, true, 0}};
  for (const Case& c : cases) {
    auto& relay = Volume<EventTriggerer>(true);
    relay.CompareRootTag = c.compareRoot;
    int raised = 0;
    relay.TriggerEvent.Subscribe([&raised] { ++raised; });
    engine::GameObject& mover = Mover(c.rootTag, c.colliderOnChild);
    StepSeconds(1.0f);
    EXPECT_EQ(raised, c.expected) << c.rootTag << " child " << c.colliderOnChild << " root "
                                  << c.compareRoot;
    // Both objects go at once, before the next row, so a leftover mover cannot enter the next
    // volume and add to its count.
    engine::DestroyImmediate(mover);
    engine::DestroyImmediate(relay.GetGameObject());
  }
}

TEST_F(TriggerRelaysTest, AContactWithThePlayerRaisesTheCollisionEvent) {
  // The collider is solid here, so the meeting is reported as a contact and raises CollisionEvent.
  auto& relay = Volume<EventTriggerer>(false);
  int raised = 0;
  relay.CollisionEvent.Subscribe([&raised] { ++raised; });
  Mover("Player", false);
  StepSeconds(1.0f);
  EXPECT_EQ(raised, 1);
}

TEST_F(TriggerRelaysTest, OnTriggerEventAlwaysComparesTheRoot) {
  auto& relay = Volume<OnTriggerEvent>(true);
  int raised = 0;
  relay.TriggerEvent.Subscribe([&raised] { ++raised; });
  // This is the arrangement that EventTriggerer ignores unless CompareRootTag is set.
  // OnTriggerEvent accepts it with no setting.
  Mover("Player", true);
  StepSeconds(1.0f);
  EXPECT_EQ(raised, 1);
}

TEST_F(TriggerRelaysTest, SwitchingAnObjectOnAndOffRaisesItsEvents) {
  auto& o = engine::GameObject::Create("Switch");
  // Switched off before the relay is added, so the first "on " comes from the SetActive call below
  // and not from adding the component.
  o.SetActive(false);
  auto& relay = o.AddComponent<EnableDisableEvents>();
  std::string seen;
  relay.EnableEvent.Subscribe([&seen] { seen += "on "; });
  relay.DisableEvent.Subscribe([&seen] { seen += "off "; });
  relay.EventWithDelay.Subscribe([&seen] { seen += "delayed "; });
  o.SetActive(true);
  o.SetActive(false);
  o.SetActive(true);
  StepSeconds(2.0f);
  // Two seconds after the last switch "delayed " is still absent: switching the object does not
  // raise EventWithDelay in that time.
  EXPECT_EQ(seen, "on off on ");
  // The scene switches the object off once more when it goes, after `seen` is gone.
  relay.DisableEvent.Clear();
}

}  // namespace
