#pragma once
// The carried box's drop ghost: follows the look-ray's hit point and lets the drop button be
// pressed only while it stands free on the floor, a surface or another stock box. Its contacts
// are counted as a set, so leaving one of two contacts never makes it stand free inside the
// other, and a contact that is destroyed or switched off leaves the set at once.
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/ContactSet.h"

namespace eng {
class BoxCollider;
class Collider;
class MeshRenderer;
}  // namespace eng

class BoxRaycasting : public eng::Behaviour<BoxRaycasting> {
 public:
  static constexpr float kColliderDelay = 0.1f;
  static constexpr float kFollowSeconds = 0.1f;

  bool colliding = false;  // the ghost touches something
  eng::ContactSet contacts;
  eng::Ref<eng::BoxCollider> myCollider;
  std::vector<eng::Ref<eng::MeshRenderer>> boxRenderers;  // the ghost's visible parts (template)

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnTriggerEnter(eng::Collider& other) override;
  void OnTriggerExit(eng::Collider& other) override;

 private:
  eng::Routine EnableCollider();
  void PruneContacts();
  void SetDropPressable(bool on);
  void ShowRenderers(bool on);
};
