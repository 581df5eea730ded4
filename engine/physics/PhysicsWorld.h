#pragma once
// The physics module on Bullet: colliders, the layer collision matrix, ray casts, trigger and
// collision events, rigid bodies and the sweeps behind the character capsule.
//
// Transforms are read from the objects before each fixed step and before a query when
// something may have moved since the last read: after input, after the fixed steps, after the
// frame's late work, and after any write to a transform, layer or physics setting (the objects
// note their changes, and a read takes only those: see GameObject::MarkChanged).
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Engine.h"
#include "engine/physics/ColliderShape.h"
#include "engine/physics/RaycastHit.h"

namespace eng {

class Collider;
class Rigidbody;

class PhysicsWorld : public Module {
 public:
  static constexpr uint32_t kAllLayers = 0xFFFFFFFFu;
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();

  PhysicsWorld();
  ~PhysicsWorld() override;
  static PhysicsWorld& Get() { return Engine::Get().Get<PhysicsWorld>(); }

  glm::vec3 gravity{0.0f, -9.81f, 0.0f};

  // The layer collision matrix (all pairs collide at first). It filters triggers, contacts and
  // the character's sweeps; ray casts use their own mask.
  void IgnoreLayerCollision(int a, int b, bool ignore = true);
  bool GetIgnoreLayerCollision(int a, int b) const;

  // The nearest non-trigger collider on a layer in the mask along the ray. A collider that holds
  // the ray's origin is not hit (the capsule a camera sits in). direction need not be unit.
  bool Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit, float maxDistance = kInfinity,
               uint32_t layerMask = kAllLayers);

  // A sweep of a registered collider's own shape, with its object placed at from, by a motion,
  // against the non-trigger colliders its layer collides with, other than its own body's.
  // Surfaces it moves away from are not hits.
  struct SweepHit {
    bool hit = false;
    float distance = 0.0f;
    glm::vec3 normal{0.0f};
    glm::vec3 point{0.0f};
    Ref<Collider> collider;
  };
  SweepHit Sweep(const Collider& c, const glm::vec3& from, const glm::vec3& motion);

  void SyncTransforms();  // reads what changed now
  // Moves one collider's shape to its object's transform now (the character after a move).
  void SyncCollider(const Collider& c);

  // Marks an object whose motion comes from elsewhere (a nav agent): its colliders and those of
  // its children are not fixtures, so they stay out of static geometry.
  void SetCarrier(GameObject& obj, bool on);

  // The enabled fixtures (non-trigger colliders carried by no body, capsule or agent), in world
  // terms, for the nav builder.
  struct StaticCollider {
    ColliderShape shape;  // sizes scaled into metres
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    int layer = 0;
    Ref<Collider> collider;
  };
  std::vector<StaticCollider> StaticColliders();
  // Grows whenever a fixture collider is added, removed, moved or reshaped.
  uint64_t staticVersion() const;

  size_t colliderCount() const;
  // The body whose part a registered collider is, when that body is on the collider's own
  // object; else null (the caller looks further up).
  Rigidbody* BodyOnOwnObject(int entry) const;
  // Grows whenever anything in the world changes: a collider or body added, removed, moved or
  // reshaped, a body moved by a step, the layer matrix. Reads pending transforms first.
  uint64_t changeCount();
  // Whether a change since changeCount() was `since` could reach into these bounds (true when
  // that is too long ago to tell).
  bool ChangedNear(uint64_t since, const glm::vec3& min, const glm::vec3& max);

  // Module hooks.
  void Input() override;
  void FixedStep(float dt) override;
  void LateFrame() override;
  void OnTeardown(GameObject& obj) override;
  void OnSceneUnloaded() override;

  // Used by the components.
  void AddCollider(Collider& c);
  void RemoveCollider(Collider& c);
  void AddBody(Rigidbody& rb);
  void RemoveBody(Rigidbody& rb);
  void RefreshBody(Rigidbody& rb);
  glm::vec3 BodyVelocity(const Rigidbody& rb, bool angular) const;
  void SetBodyVelocity(Rigidbody& rb, const glm::vec3& v, bool angular);
  bool BodySleeping(const Rigidbody& rb) const;
  void WakeBody(Rigidbody& rb);

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace eng
