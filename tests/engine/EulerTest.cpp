// Euler angles: Y yaw, X pitch, Z roll; the rotation is Ry * Rx * Rz; read back in [0, 360).
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include <glm/gtc/epsilon.hpp>

#include "engine/core/EulerAngles.h"
#include "engine/core/GameObject.h"

namespace {

// The expected matrices are built from sines and cosines alone, so they do not depend on the
// conversion under test. glm takes a matrix column by column, hence the transpose.
glm::mat3 Rx(float deg) {
  float c = std::cos(glm::radians(deg)), s = std::sin(glm::radians(deg));
  return glm::transpose(glm::mat3(1, 0, 0, 0, c, -s, 0, s, c));  // written row by row
}
glm::mat3 Ry(float deg) {
  float c = std::cos(glm::radians(deg)), s = std::sin(glm::radians(deg));
  return glm::transpose(glm::mat3(c, 0, s, 0, 1, 0, -s, 0, c));
}
glm::mat3 Rz(float deg) {
  float c = std::cos(glm::radians(deg)), s = std::sin(glm::radians(deg));
  return glm::transpose(glm::mat3(c, -s, 0, s, c, 0, 0, 0, 1));
}

// Angles in degrees as pitch, yaw, roll. The read-back is kept apart from the input because
// several triples describe one rotation, and only one of them is returned.
struct EulerCase {
  glm::vec3 in;
  glm::vec3 readBack;
  // Lets the test framework print a failing case as its angles instead of raw bytes.
  friend std::ostream& operator<<(std::ostream& os, const EulerCase& c) {
    return os << "(" << c.in.x << ", " << c.in.y << ", " << c.in.z << ")";
  }
};
class Euler : public ::testing::TestWithParam<EulerCase> {};

// Equal angles modulo 360, so 359.9999 and 0 compare equal.
void ExpectAngles(glm::vec3 got, glm::vec3 want) {
  for (int i = 0; i < 3; ++i) {
    // The remainder lies between -180 and 180, so 359.9999 against 0 gives -0.0001 instead of
    // nearly 360.
    float d = std::remainder(got[i] - want[i], 360.0f);
    EXPECT_NEAR(d, 0.0f, 2e-3f) << "axis " << i << ": got " << got[i] << ", want " << want[i];
  }
}

}  // namespace

TEST_P(Euler, RotationIsRyRxRzAndReadsBackInRange) {
  const EulerCase& c = GetParam();
  // Read from the right: roll acts on a vector first, then pitch, then yaw.
  glm::mat3 want = Ry(c.in.y) * Rx(c.in.x) * Rz(c.in.z);
  // Matrices are compared because a quaternion and its negative are the same rotation.
  glm::mat3 got = glm::mat3_cast(eng::QuatFromEuler(c.in));
  for (int col = 0; col < 3; ++col)
    EXPECT_TRUE(glm::all(glm::epsilonEqual(got[col], want[col], 1e-5f))) << "column " << col;

  glm::vec3 back = eng::EulerFromQuat(eng::QuatFromEuler(c.in));
  for (int i = 0; i < 3; ++i) {
    EXPECT_GE(back[i], 0.0f);
    EXPECT_LT(back[i], 360.0f);
    // Negative zero passes the check for being at least 0, so its sign needs a test of its own.
    EXPECT_FALSE(std::signbit(back[i]));
  }
  ExpectAngles(back, c.readBack);
  // Whatever the triple, it is the same rotation.
  glm::mat3 again = glm::mat3_cast(eng::QuatFromEuler(back));
  for (int col = 0; col < 3; ++col) EXPECT_TRUE(glm::all(glm::epsilonEqual(again[col], want[col], 1e-4f)));
}

// Pitch is read back within 90 degrees of level, so 120 becomes 60 with yaw and roll turned by
// 180. At a pitch of exactly 90, yaw and roll turn about the same axis: roll is returned as 0 and
// yaw takes the difference, 40 - 10 = 30; at -90 it takes the sum, 50. The row at 89.9 must still
// keep both apart.
INSTANTIATE_TEST_SUITE_P(
    Table, Euler,
    ::testing::Values(EulerCase{{0, 0, 0}, {0, 0, 0}}, EulerCase{{0, 90, 0}, {0, 90, 0}},
                      EulerCase{{0, -90, 0}, {0, 270, 0}}, EulerCase{{30, 0, 0}, {30, 0, 0}},
                      EulerCase{{-30, 0, 0}, {330, 0, 0}}, EulerCase{{0, 0, 45}, {0, 0, 45}},
                      EulerCase{{10, 20, 30}, {10, 20, 30}}, EulerCase{{-10, -20, -30}, {350, 340, 330}},
                      EulerCase{{0, 450, 0}, {0, 90, 0}}, EulerCase{{0, 720, 0}, {0, 0, 0}},
                      EulerCase{{0, -0.0f, 0}, {0, 0, 0}}, EulerCase{{180, 0, 0}, {0, 180, 180}},
                      EulerCase{{120, 0, 0}, {60, 180, 180}}, EulerCase{{89, 40, 0}, {89, 40, 0}},
                      EulerCase{{89.9f, 40, 10}, {89.9f, 40, 10}}, EulerCase{{90, 40, 0}, {90, 40, 0}},
                      EulerCase{{90, 40, 10}, {90, 30, 0}}, EulerCase{{-90, 40, 10}, {270, 50, 0}},
                      EulerCase{{45, 180, 270}, {45, 180, 270}}));

TEST(EulerAngles, WrapTable) {
  struct Case {
    float in, w360, w180;
  };
  // The first range includes 0 but not 360; the second includes 180 but not -180, so -180 gives
  // 180. For -1e-6, adding 360 rounds to exactly 360 in a float, which is outside the range and
  // has to become 0.
  for (Case c : {Case{0, 0, 0}, Case{360, 0, 0}, Case{-360, 0, 0}, Case{370, 10, 10}, Case{-10, 350, -10},
                 Case{180, 180, 180}, Case{-180, 180, 180}, Case{540, 180, 180}, Case{-1e-6f, 0, 0},
                 Case{-0.0f, 0, 0}, Case{719.5f, 359.5f, -0.5f}}) {
    EXPECT_FLOAT_EQ(eng::WrapAngle360(c.in), c.w360) << c.in;
    EXPECT_FALSE(std::signbit(eng::WrapAngle360(c.in))) << c.in;
    EXPECT_FLOAT_EQ(eng::WrapAngle180(c.in), c.w180) << c.in;
  }
}

// The probe has no parent, so its local angles alone decide its axes. This pins the sign of each
// turn: a yaw of 90 takes +Z to (sin 90, 0, cos 90), which is +X.
TEST(EulerAngles, TransformAxesFollowTheConvention) {
  eng::GameObject g("Probe");
  g.SetLocalEulerAngles({0, 90, 0});  // yaw right: forward turns to +X
  EXPECT_TRUE(glm::all(glm::epsilonEqual(g.forward(), glm::vec3(1, 0, 0), 1e-5f)));
  g.SetLocalEulerAngles({90, 0, 0});  // pitch down
  EXPECT_TRUE(glm::all(glm::epsilonEqual(g.forward(), glm::vec3(0, -1, 0), 1e-5f)));
  g.SetLocalEulerAngles({0, 0, 90});  // roll: right turns to up
  EXPECT_TRUE(glm::all(glm::epsilonEqual(g.right(), glm::vec3(0, 1, 0), 1e-5f)));
}
