#include "engine/render/WorldText.h"

#include "engine/core/GameObject.h"

namespace eng {

glm::vec3 WorldText::WorldPosition() const { return gameObject()->TransformPoint(offset); }

}  // namespace eng
