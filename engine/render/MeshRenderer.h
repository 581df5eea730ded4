#pragma once
// A coloured primitive drawn at its object's transform. offset and size place the shape in the
// object's local space, so a collider and its mesh can share one object.
#include <glm/glm.hpp>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/render/Primitive.h"

namespace eng {

class MeshRenderer : public Behaviour<MeshRenderer> {
 public:
  MeshRenderer() = default;
  MeshRenderer(Primitive p, Color c, glm::vec3 sz = glm::vec3(1.0f), glm::vec3 off = glm::vec3(0.0f))
      : primitive(p), color(c), size(sz), offset(off) {}

  Primitive primitive = Primitive::Box;
  Color color = Color::White();
  glm::vec3 size{1.0f};
  glm::vec3 offset{0.0f};
  bool visible = true;
  bool castShadows = true;

  // Drawn this frame: visible, enabled and on an active object.
  bool IsDrawn() const { return visible && isActiveAndEnabled(); }

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace eng
