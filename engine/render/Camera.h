#pragma once
// A perspective camera looking along its object's +Z with +X to the right and +Y up. Of the
// cameras that are enabled on active objects, the one with the highest depth is drawn; among
// equal depths the first created wins. The cashier view is a second camera switched on over the
// player's.
#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace eng {

class Camera : public Behaviour<Camera> {
 public:
  float fieldOfView = 60.0f;  // vertical, degrees
  float nearClip = 0.05f;
  float farClip = 200.0f;
  float depth = 0.0f;

  // The camera the window draws this frame, or null when none is on.
  static Camera* Current();

  void OnEnable() override;
  void OnDisable() override;

  // World to camera space; camera space keeps the world's handedness (+Z ahead, +X right).
  glm::mat4 ViewMatrix() const;
  // Camera space to OpenGL clip space (z in [-1, 1]); x keeps its sign, so +X is to the right.
  glm::mat4 ProjectionMatrix(float aspect) const;

  // A world point on the viewport: x from 0 (left) to 1 (right), y from 0 (top) to 1 (bottom),
  // z the distance ahead of the camera in metres (negative when behind it).
  glm::vec3 WorldToViewportPoint(const glm::vec3& world, float aspect) const;
  // The distance ahead of the camera of a depth-buffer value in [0, 1] from ProjectionMatrix.
  float DistanceFromDepth(float depth01) const;
};

}  // namespace eng
