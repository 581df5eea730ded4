/*
 * Lists texts while enabled and gives their position.
 */
#include "engine/render/WorldText.h"

#include "engine/core/GameObject.h"
#include "engine/render/RenderLists.h"

namespace eng {

glm::vec3 WorldText::WorldPosition() const { return gameObject()->TransformPoint(offset); }

// The list holds this raw pointer until OnDisable removes it.
void WorldText::OnEnable() { RenderLists::Get().texts.Add(this); }
void WorldText::OnDisable() { RenderLists::Get().texts.Remove(this); }

}  // namespace eng
