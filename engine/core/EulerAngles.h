#pragma once
// Euler angles in degrees: Y is yaw, X pitch, Z roll; the rotation is Ry * Rx * Rz and angles
// read back in [0, 360).
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace eng {

glm::quat QuatFromEuler(const glm::vec3& degrees);
glm::vec3 EulerFromQuat(const glm::quat& q);
float WrapAngle360(float degrees);   // into [0, 360)
float WrapAngle180(float degrees);   // into (-180, 180]

}  // namespace eng
