/*
 * Picks the camera to draw from the render list and does its projection maths: world to camera
 * space, on to clip space and the viewport, and from a depth value back to a distance.
 */
#include "engine/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Engine.h"
#include "engine/render/RenderLists.h"

namespace eng {

Camera* Camera::Current() {
  // The list answers unless the highest depth is shared: then creation order decides.
  Camera* best = nullptr;
  // Depths 0, 0, 1 set this and then clear it, so the slower search by creation order runs only
  // when the top depth itself is shared.
  bool tie = false;
  for (Camera* c : RenderLists::Get().cameras.items()) {
    if (c->gameObject()->IsDestroyed()) continue;
    if (!best || c->depth > best->depth) {
      best = c;
      tie = false;
    } else if (c->depth == best->depth) {
      tie = true;
    }
  }
  if (!tie) return best;
  best = nullptr;
  for (Camera* c : Engine::Get().FindObjectsOfType<Camera>())
    if (c->isActiveAndEnabled() && (!best || c->depth > best->depth)) best = c;
  return best;
}

void Camera::OnEnable() { RenderLists::Get().cameras.Add(this); }
void Camera::OnDisable() { RenderLists::Get().cameras.Remove(this); }

glm::mat4 Camera::ViewMatrix() const {
  const GameObject* g = gameObject();
  glm::mat4 world = glm::translate(glm::mat4(1.0f), g->position()) * glm::mat4_cast(g->rotation());
  return glm::inverse(world);
}

glm::mat4 Camera::ProjectionMatrix(float aspect) const {
  return glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect, nearClip, farClip);
}

glm::vec3 Camera::WorldToViewportPoint(const glm::vec3& world, float aspect) const {
  glm::vec4 v = ViewMatrix() * glm::vec4(world, 1.0f);
  glm::vec4 clip = ProjectionMatrix(aspect) * v;
  // w equals the distance ahead here, so a point in the camera's own plane would divide by zero;
  // it gets the viewport centre instead.
  if (std::abs(clip.w) < 1e-6f) return {0.5f, 0.5f, v.z};
  glm::vec2 ndc = glm::vec2(clip) / clip.w;
  return {ndc.x * 0.5f + 0.5f, 0.5f - ndc.y * 0.5f, v.z};
}

}  // namespace eng

namespace eng {

float Camera::DistanceFromDepth(float depth01) const {
  const float n = nearClip, f = farClip;
  const float ndc = depth01 * 2.0f - 1.0f;
  // Inverts the projection's z: with near 0.05 and far 200, depth 0 gives 0.05, 0.5 about 0.1 and
  // 1 gives 200.
  return 2.0f * n * f / (f + n - ndc * (f - n));
}

}  // namespace eng
