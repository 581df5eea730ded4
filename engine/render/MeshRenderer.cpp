#include "engine/render/MeshRenderer.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"

namespace eng {

glm::mat4 MeshRenderer::ModelMatrix() const {
  glm::mat4 m = gameObject()->WorldMatrix();
  m = glm::translate(m, offset);
  return glm::scale(m, size);
}

}  // namespace eng
