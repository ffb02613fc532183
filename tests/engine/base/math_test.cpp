/*
 * Pins down the conventions of the rotation helpers, including their degenerate inputs, and the
 * repeatability and spread of the random source.
 */
#include "engine/base/math.h"

#include <gtest/gtest.h>

#include "engine/base/random.h"

namespace smithereens {
namespace {

TEST(Math, SpaceIsLeftHandedAndEulerAnglesApplyZThenXThenY) {
  EXPECT_LT(glm::distance(FromEuler({0, 90, 0}) * kForward, kRight), 1e-5f);
  EXPECT_LT(glm::distance(FromEuler({90, 0, 0}) * kForward, -kUp), 1e-5f);
  // Z takes right to up, X takes up to forward, and Y takes forward back to right.
  EXPECT_LT(glm::distance(FromEuler({90, 90, 90}) * kRight, kRight), 1e-5f);
  EXPECT_EQ(Normalize(Vec3()), Vec3());
}

TEST(Math, RotationsSurviveTheirRoundTripsAtThePolesToo) {
  for (const Vec3& angles :
       {Vec3(10, 200, -30), Vec3(90, 40, 10), Vec3(-90, 0, 70), Vec3(0, 180, 0)}) {
    const Quat rotation = FromEuler(angles);
    const Vec3 forward = rotation * kForward;
    // A quaternion and its negative are the same rotation, hence the absolute value.
    EXPECT_NEAR(std::abs(glm::dot(FromEuler(ToEuler(rotation)), rotation)), 1, 1e-5f);
    // Only the forward direction is compared, since it says nothing about roll.
    EXPECT_LT(glm::distance(LookRotation(forward) * kForward, forward), 1e-4f);
    EXPECT_LT(glm::distance(FromToRotation(kForward, forward) * kForward, forward), 1e-4f);
  }
}

TEST(RandomSource, RepeatsForASeedAndCoversARangeEvenly) {
  RandomSource random(5);
  RandomSource twin(5);
  std::map<int, int> counts;
  for (int i = 0; i < 3000; ++i) {
    // The upper end is excluded, so three values share 3000 draws, about 1000 each.
    const int drawn = random.Range(-1, 2);
    ASSERT_EQ(drawn, twin.Range(-1, 2));
    ++counts[drawn];
  }
  ASSERT_EQ(counts.size(), 3u);
  for (const int value : {-1, 0, 1}) EXPECT_NEAR(counts[value], 1000, 100);
  EXPECT_NE(RandomSource(5).Next(), RandomSource(6).Next());
}

}  // namespace
}  // namespace smithereens
