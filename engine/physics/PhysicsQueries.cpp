// Ray casts and sweeps.
#include <cmath>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorldImpl.h"

namespace eng {

namespace {

struct RayHitInfo {
  bool hit = false;
  float fraction = 1.0f;
  btVector3 normal{0, 0, 0};
  int entry = -1;
};

RayHitInfo CastSegment(const PhysicsWorld::Impl& w, const btVector3& from, const btVector3& to, const btVector3& origin,
                       uint32_t mask) {
  struct Cb : btCollisionWorld::RayResultCallback {
    const PhysicsWorld::Impl* w;
    uint32_t mask;
    btVector3 origin;
    RayHitInfo best;
    bool needsCollision(btBroadphaseProxy* proxy) const override {
      auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
      return w->RoleOf(o) != Role::Trigger && ((mask >> w->LayerOf(o)) & 1u);
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorld) override {
      int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : 0;
      int e = w->EntryOf(r.m_collisionObject, child);
      if (e < 0 || r.m_hitFraction >= m_closestHitFraction) return m_closestHitFraction;
      const auto& en = w->entries[size_t(e)];
      GameObject* g = en.object.get();
      if (!g || g->IsDestroyed() || w->ContainsPoint(e, origin)) return m_closestHitFraction;
      m_closestHitFraction = r.m_hitFraction;
      m_collisionObject = r.m_collisionObject;
      best.hit = true;
      best.fraction = r.m_hitFraction;
      best.entry = e;
      best.normal = normalInWorld ? r.m_hitNormalLocal
                                  : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
      return m_closestHitFraction;
    }
  } cb;
  cb.w = &w;
  cb.mask = mask;
  cb.origin = origin;
  w.world->rayTest(from, to, cb);
  return cb.best;
}

}  // namespace

bool PhysicsWorld::Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit, float maxDistance,
                           uint32_t layerMask) {
  Impl& I = *impl_;
  float len = glm::length(direction);
  if (!(len > 1e-12f) || !std::isfinite(len) || !(maxDistance > 0.0f)) return false;
  if (!std::isfinite(origin.x) || !std::isfinite(origin.y) || !std::isfinite(origin.z)) return false;
  I.SyncIfNeeded();
  glm::vec3 dir = direction / len;
  // Bullet needs an end point; past a few kilometres single precision loses the hit, so long
  // rays are refined around their first hit.
  float reach = std::isfinite(maxDistance) ? std::min(maxDistance, 1e6f) : 1e5f;
  btVector3 o = ToBt(origin);
  RayHitInfo r = CastSegment(I, o, ToBt(origin + dir * reach), o, layerMask);
  if (!r.hit) return false;
  float dist = r.fraction * reach;
  if (reach > 200.0f) {
    float a = std::max(0.0f, dist - 2.0f), b = std::min(reach, dist + 2.0f);
    RayHitInfo r2 = CastSegment(I, ToBt(origin + dir * a), ToBt(origin + dir * b), o, layerMask);
    if (r2.hit) {
      r = r2;
      dist = a + r2.fraction * (b - a);
    }
  }
  const auto& en = I.entries[size_t(r.entry)];
  hit.distance = dist;
  hit.point = origin + dir * dist;
  hit.normal = glm::normalize(ToGlm(r.normal));
  hit.collider = en.collider;
  GameObject* g = en.object.get();
  hit.layer = g ? g->layer : en.layer;
  return true;
}

PhysicsWorld::SweepHit PhysicsWorld::Sweep(const Collider& c, const glm::vec3& from, const glm::vec3& motion) {
  Impl& I = *impl_;
  SweepHit out;
  int e = c.entry_;
  float len = glm::length(motion);
  if (e < 0 || !(len > 1e-7f)) return out;
  I.SyncIfNeeded();
  auto& en = I.entries[size_t(e)];
  if (!en.obj || !en.shape->isConvex()) return out;
  struct Cb : btCollisionWorld::ConvexResultCallback {
    const PhysicsWorld::Impl* w;
    const PhysicsWorld::Impl::Entry* self;
    btVector3 dir;
    btVector3 normal{0, 0, 0}, point{0, 0, 0};
    const btCollisionObject* hitObj = nullptr;
    int child = 0;
    bool needsCollision(btBroadphaseProxy* proxy) const override {
      auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
      if (o == self->obj.get() || w->RoleOf(o) == Role::Trigger) return false;
      return !(w->OwnerOf(o) == self->owner) && w->LayersCollide(self->layer, w->LayerOf(o));
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorld) override {
      btVector3 n = normalInWorld ? r.m_hitNormalLocal
                                  : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
      // Surfaces moved away from or along (within a few degrees) do not stop the sweep.
      if (n.dot(dir) >= -0.05f || r.m_hitFraction >= m_closestHitFraction) return m_closestHitFraction;
      m_closestHitFraction = r.m_hitFraction;
      normal = n;
      point = r.m_hitPointLocal;
      hitObj = r.m_hitCollisionObject;
      child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : 0;
      return m_closestHitFraction;
    }
  } cb;
  cb.w = &I;
  cb.self = &en;
  cb.dir = ToBt(motion / len);
  btTransform start = en.obj->getWorldTransform();
  start.setOrigin(start.getOrigin() - ToBt(en.pose.pos) + ToBt(from));
  btTransform to(start.getBasis(), start.getOrigin() + ToBt(motion));
  I.world->convexSweepTest(static_cast<const btConvexShape*>(en.shape.get()), start, to, cb, 0.0f);
  if (!cb.hitObj) return out;
  out.hit = true;
  out.distance = cb.m_closestHitFraction * len;
  out.normal = glm::normalize(ToGlm(cb.normal));
  out.point = ToGlm(cb.point);
  int oe = I.EntryOf(cb.hitObj, cb.child);
  if (oe >= 0) out.collider = I.entries[size_t(oe)].collider;
  return out;
}

void PhysicsWorld::SyncTransforms() { impl_->SyncAll(); }

void PhysicsWorld::SyncCollider(const Collider& c) {
  if (c.entry_ >= 0) impl_->SyncEntry(c.entry_);
}

}  // namespace eng
