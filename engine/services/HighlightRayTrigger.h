#pragma once
// Lights the HighlightEffect on its object while a camera's centre ray hits the object or one
// of its children; unlit otherwise (when the trigger is switched off, or the camera's object is
// hidden). The ray is cast by
// whatever the game installs with SetRayCaster (the physics layer's ray cast); with none
// installed nothing is lit.
#include <functional>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace eng {

class HighlightRayTrigger : public Behaviour<HighlightRayTrigger> {
 public:
  // The object hit by a ray from origin along dir within maxDistance, or null.
  using RayCaster = std::function<GameObject*(glm::vec3 origin, glm::vec3 dir, float maxDistance)>;

  ObjRef camera;  // the ray starts at its position, along its forward axis
  float maxDistance = 100.0f;

  void Update() override;
  void OnDisable() override;
  bool lit() const { return lit_; }

  static void SetRayCaster(RayCaster caster);
  static const RayCaster& rayCaster();

 private:
  void Apply(bool on);
  bool lit_ = false;
};

}  // namespace eng
