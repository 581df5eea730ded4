#pragma once
// The placement ghost of build mode (one at a time, GlobalVariables::globalGhost): a see-through
// copy of a fixture that glides after the grid cell the look-ray aims at. It wears its valid look
// and offers the Place button only while it stands on buildable floor, touches nothing and is
// not turning; Place turns it into the fixture (SpawnBox::SpawnCustomShelf). Its contacts are a
// set: leaving one of two contacts never makes it stand free inside the other.
#include <array>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Color.h"
#include "engine/core/Engine.h"
#include "engine/physics/ContactSet.h"

namespace eng {
class BoxCollider;
class Collider;
class MeshRenderer;
}  // namespace eng

class GridOnGround;

class RaycastGhost : public eng::Behaviour<RaycastGhost> {
 public:
  static constexpr float kColliderDelay = 0.1f;
  static constexpr float kFollowSeconds = 0.2f;

  std::vector<eng::Ref<eng::MeshRenderer>> myRenderers;
  std::array<eng::Color, 2> materials;  // [0] the invalid look, [1] the valid look
  float Speed = kFollowSeconds;         // the glide to a new cell
  bool colliding = false;
  eng::ContactSet contacts;
  eng::Ref<eng::BoxCollider> myCollider;  // the trigger, switched on 0.1 s after the first frame
  eng::ObjRef myType;                     // the fixture template placed by Place
  eng::Ref<GridOnGround> gridComponent;
  eng::Ease tweenEase = eng::Ease::InOutSine;

  // The centre of the grid cell under the point, at its height; the point itself without a grid.
  glm::vec3 CalculateGridPosition(const glm::vec3& hitPoint);
  // The look it wears now.
  bool Valid() const { return valid_; }

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void OnTriggerEnter(eng::Collider& other) override;
  void OnTriggerExit(eng::Collider& other) override;

 private:
  eng::Routine EnableCollider();
  void PruneContacts();
  void Look(bool valid);
  void ShowRenderers();
  static void ShowPlace(bool on);
  bool Settled();
  glm::vec3 target_{0.0f};
  bool following_ = false;
  eng::TweenRef follow_;
  bool valid_ = false;
  double restSince_ = -1.0;  // game time it was first seen at rest on its cell; -1 while moving
  bool warnedNoGrid_ = false;
};
