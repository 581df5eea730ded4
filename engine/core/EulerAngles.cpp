#include "engine/core/EulerAngles.h"

#include <algorithm>
#include <cmath>

namespace eng {

glm::quat QuatFromEuler(const glm::vec3& d) {
  glm::quat qy = glm::angleAxis(glm::radians(d.y), glm::vec3(0, 1, 0));
  glm::quat qx = glm::angleAxis(glm::radians(d.x), glm::vec3(1, 0, 0));
  glm::quat qz = glm::angleAxis(glm::radians(d.z), glm::vec3(0, 0, 1));
  return glm::normalize(qy * qx * qz);
}

float WrapAngle360(float a) {
  a = std::fmod(a, 360.0f);
  if (a < 0.0f) a += 360.0f;
  if (a >= 360.0f) a = 0.0f;
  return a + 0.0f;  // -0 reads back as 0
}

float WrapAngle180(float a) {
  a = WrapAngle360(a);
  return a > 180.0f ? a - 360.0f : a;
}

glm::vec3 EulerFromQuat(const glm::quat& q) {
  glm::mat3 m = glm::mat3_cast(glm::normalize(q));
  // m[col][row]; R = Ry * Rx * Rz gives R(1,2) = -sin(x), R(0,2) = sin(y)cos(x),
  // R(2,2) = cos(y)cos(x). Pitch from atan2 keeps its precision near straight up and down,
  // where asin loses it; only at the pole itself is roll folded into yaw.
  float sx = -m[2][1];
  float cx = std::sqrt(m[2][0] * m[2][0] + m[2][2] * m[2][2]);
  float x = std::atan2(sx, cx);
  float y, z;
  if (cx > 1e-5f) {
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    y = std::atan2(-m[0][2], m[0][0]);
    z = 0.0f;
  }
  return {WrapAngle360(glm::degrees(x)), WrapAngle360(glm::degrees(y)), WrapAngle360(glm::degrees(z))};
}

}  // namespace eng
