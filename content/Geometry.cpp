/*
 * Creates an object under a parent at a local position and then adds what the kind needs: a
 * coloured box with an optional collider, nothing more for a marker, or a collider with no
 * renderer for a trigger.
 */
#include "content/Geometry.h"

#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"

namespace content {

eng::GameObject* AddBox(eng::GameObject* parent, const std::string& name, glm::vec3 pos, glm::vec3 size,
                        eng::Color color, bool solid) {
  eng::GameObject* g = eng::E().CreateObject(name, parent);
  g->SetLocalPosition(pos);
  g->AddComponent<eng::MeshRenderer>(eng::Primitive::Box, color, size);
  // Renderer and collider get the same size, so what is seen is what blocks.
  if (solid) g->AddComponent<eng::BoxCollider>()->SetSize(size);
  return g;
}

eng::GameObject* AddPoint(eng::GameObject* parent, const std::string& name, glm::vec3 pos) {
  eng::GameObject* g = eng::E().CreateObject(name, parent);
  g->SetLocalPosition(pos);
  return g;
}

eng::GameObject* AddTrigger(eng::GameObject* parent, const std::string& name, glm::vec3 pos, glm::vec3 size) {
  eng::GameObject* g = AddPoint(parent, name, pos);
  auto* box = g->AddComponent<eng::BoxCollider>();
  box->SetSize(size);
  box->SetTrigger(true);
  return g;
}

}  // namespace content
