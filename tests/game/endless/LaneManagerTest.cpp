/*
 * Checks how LaneManager moves along its row of markers: one lane per switch, stopping at both
 * edges, with the starting lane forced into range. MakeLanes builds each manager through a prefab,
 * and the tests read back the index, the returned marker and the shared instance. A table test at
 * the end covers how Helper turns a contact normal into a side.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Prefab.h"
#include "game/endless/Helper.h"
#include "game/endless/LaneManager.h"
#include "tests/support/TestEngine.h"

using namespace engine;

namespace {

class LaneManagerTest : public testing_support::EngineTest {
 protected:
  // Five markers at x = -4, -2, 0, 2, 4; the manager wakes after its fields are set.
  LaneManager& MakeLanes(int startLane, int count = 5) {
    Prefab prefab{"Lanes", [&](GameObject& root) {
                    auto& lanes = root.AddComponent<LaneManager>();
                    for (int i = 0; i < count; ++i) {
                      GameObject& marker = GameObject::Create("Lane" + std::to_string(i), &root);
                      marker.GetTransform().LocalPosition(Vec3(-4.0f + 2.0f * i, 0, 0));
                      lanes.totalLanes.push_back(&marker);
                    }
                    // Has to be set before the manager wakes, since the starting lane is already
                    // clamped when Instantiate returns.
                    lanes.currentLane = startLane;
                  }};
    return *Instantiate(prefab).GetComponent<LaneManager>();
  }
};

TEST_F(LaneManagerTest, LeftSwitchesStopAtTheLeftmostLane) {
  LaneManager& lanes = MakeLanes(2);
  std::vector<int> seen;
  GameObject* last = nullptr;
  for (int i = 0; i < 3; ++i) {
    last = lanes.SwitchToLeftLane();
    seen.push_back(lanes.CurrentLaneIndex());
  }
  // From lane 2 the index goes 1, 0 and stays at 0; the switch at the edge still returns the
  // leftmost marker, not null.
  EXPECT_EQ(seen, (std::vector<int>{1, 0, 0}));
  EXPECT_EQ(last, lanes.totalLanes[0].Get());
}

TEST_F(LaneManagerTest, RightSwitchStopsAtTheRightmostLane) {
  LaneManager& lanes = MakeLanes(4);
  EXPECT_EQ(lanes.SwitchToRightLane(), lanes.totalLanes[4].Get());
  EXPECT_EQ(lanes.CurrentLaneIndex(), 4);
}

TEST_F(LaneManagerTest, StartingLaneOutsideTheMarkersIsClamped) {
  struct Case {
    int start;
    int expected;
  };
  for (const Case c : {Case{-3, 0}, Case{9, 4}, Case{5, 4}, Case{2, 2}}) {
    // Managers from earlier passes stay alive and their warnings would add up, so the log is
    // cleared and the checks use the returned reference instead of Instance().
    log.Clear();
    LaneManager& lanes = MakeLanes(c.start);
    EXPECT_EQ(lanes.CurrentLaneIndex(), c.expected) << "start " << c.start;
    EXPECT_EQ(lanes.CurrentLane(), lanes.totalLanes[c.expected].Get());
    EXPECT_EQ(log.CountLevel(LogLevel::Warning), c.start == c.expected ? 0 : 1);
  }
}

TEST_F(LaneManagerTest, NoMarkersGivesNoLaneAndNoCrash) {
  LaneManager& lanes = MakeLanes(2, 0);
  EXPECT_EQ(lanes.CurrentLane(), nullptr);
  EXPECT_EQ(lanes.SwitchToLeftLane(), nullptr);
  EXPECT_EQ(lanes.SwitchToRightLane(), nullptr);
}

TEST_F(LaneManagerTest, FirstManagerKeepsTheInstance) {
  LaneManager& first = MakeLanes(2);
  MakeLanes(1);
  EXPECT_EQ(LaneManager::Instance(), &first);
  Destroy(first.GetGameObject());
  Step();
  // The second manager is still there but does not move up into the free slot; only one that wakes
  // later takes it.
  EXPECT_EQ(LaneManager::Instance(), nullptr);
  LaneManager& third = MakeLanes(3);
  EXPECT_EQ(LaneManager::Instance(), &third);
}

TEST_F(LaneManagerTest, RandomSwitchLeavesEdgesInward) {
  LaneManager& lanes = MakeLanes(0);
  // An edge lane has a single neighbour, so the result is certain despite the random choice: 0
  // goes to 1, and 4 goes to 3.
  lanes.AutoSwitchLaneRandomly();
  EXPECT_EQ(lanes.CurrentLaneIndex(), 1);
  lanes.currentLane = 4;
  lanes.AutoSwitchLaneRandomly();
  EXPECT_EQ(lanes.CurrentLaneIndex(), 3);
}

TEST(CollisionDirectionTest, ZWinsOverX) {
  struct Case {
    Vec3 normal;
    CollisionDirection expected;
  };
  // Any z other than zero decides, however small: 0.1 beats an x of 0.9, and -0.001 is enough for
  // BACK. x counts only when z is 0, and y does not count.
  const Case cases[] = {
      {{0.9f, 0, 0.1f}, CollisionDirection::FRONT}, {{0.9f, 0, -0.001f}, CollisionDirection::BACK},
      {{-1, 0, 0}, CollisionDirection::LEFT},       {{1, 0, 0}, CollisionDirection::RIGHT},
      {{0, 1, 0}, CollisionDirection::NONE},        {{0, 0, 0}, CollisionDirection::NONE},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Helper::FindCollisionDirection(c.normal), c.expected)
        << c.normal.x << "," << c.normal.y << "," << c.normal.z;
}

}  // namespace
