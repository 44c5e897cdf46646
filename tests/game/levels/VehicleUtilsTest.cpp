/*
 * Checks how CreateCurve rewrites key tangents in its Linear, Auto and Free modes, and that the
 * unit constants and enum counts hold. Keys are written as time, value, incoming tangent, outgoing
 * tangent.
 */
#include <gtest/gtest.h>

#include "game/levels/internal/VehicleUtils.h"

namespace {

using levels::Keyframe;

TEST(VehicleUtilsTest, LinearGivesEachSegmentItsSlopeAndLeavesTheCallersKeysAlone) {
  const std::vector<Keyframe> keys{{0, 0, 9, 9}, {1, 2, 9, 9}, {3, 2, 9, 7}};
  const levels::ResponseCurve curve =
      VehicleUtils::CreateCurve(keys, int(VehicleUtils::CurveSmooth::Linear));
  // The segment slopes are (2 - 0) / 1 = 2 and (2 - 2) / 2 = 0. The first key has no segment
  // before it and takes 2 on both sides, while the last keeps its given outgoing 7.
  const std::vector<Keyframe> expected{{0, 0, 2, 2}, {1, 2, 2, 0}, {3, 2, 0, 7}};
  EXPECT_EQ(curve.Keys(), expected);
  EXPECT_EQ(keys[0], (Keyframe{0, 0, 9, 9}));
  // Halfway up the first segment gives 1, and the flat second one stays at 2.
  EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 1.0f);
  EXPECT_FLOAT_EQ(curve.Evaluate(2.0f), 2.0f);
}

TEST(VehicleUtilsTest, ASingleKeyChangesOnlyUnderAuto) {
  const std::vector<Keyframe> one{{0.5f, 3, 1, -1}};
  for (auto mode : {VehicleUtils::CurveSmooth::Free, VehicleUtils::CurveSmooth::Linear})
    EXPECT_EQ(VehicleUtils::CreateCurve(one, int(mode)).Keys(), one);
  // With no neighbour to take a slope from, Auto sets both tangents to 0. Free and Linear keep 1
  // and -1.
  EXPECT_EQ(VehicleUtils::CreateCurve(one, int(VehicleUtils::CurveSmooth::Auto)).Keys(),
            (std::vector<Keyframe>{{0.5f, 3, 0, 0}}));
}

TEST(VehicleUtilsTest, AutoEvensOutInnerKeysAndFreeKeepsTheGivenTangents) {
  const std::vector<Keyframe> keys{{0, 0, 5, 5}, {1, 2, 5, 5}, {3, 2, 5, 5}};
  const auto autoKeys =
      VehicleUtils::CreateCurve(keys, int(VehicleUtils::CurveSmooth::Auto)).Keys();
  EXPECT_FLOAT_EQ(autoKeys[1].inTangent, 1.0f);  // mean of the slopes 2 and 0
  EXPECT_FLOAT_EQ(autoKeys[1].outTangent, 1.0f);
  // End keys have one neighbour, so each takes the slope of its single segment: 2 at the start and
  // 0 at the end.
  EXPECT_FLOAT_EQ(autoKeys[0].outTangent, 2.0f);
  EXPECT_FLOAT_EQ(autoKeys[2].inTangent, 0.0f);
  EXPECT_EQ(VehicleUtils::CreateCurve(keys, int(VehicleUtils::CurveSmooth::Free)).Keys(), keys);
}

TEST(VehicleUtilsTest, UnitConversionsAgree) {
  EXPECT_NEAR(VehicleUtils::ToMetersPerSecs * 3.6f, 1.0f, 1e-6f);
  EXPECT_FLOAT_EQ(VehicleUtils::ToKmh, 3.6f);
  // One radian per second is 60 / (2 * pi), about 9.55 turns a minute.
  EXPECT_NEAR(VehicleUtils::ToRPM, 60.0 / (2 * 3.14159265358979), 1e-5);
  EXPECT_EQ(int(VehicleUtils::WheelPos::NUM_WHEELS), 4);
  EXPECT_EQ(int(VehicleUtils::DifferentialPos::NUM_DIFFERENTIALS), 3);
}

}  // namespace
