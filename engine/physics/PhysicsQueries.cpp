// Ray casts and sweeps.
#include <algorithm>
#include <cmath>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorldImpl.h"

namespace eng {

namespace {

// The entry distance of a ray (unit direction) into a primitive, in the shape's own space; a ray
// that starts inside gives no hit.
bool RayBox(const btVector3& o, const btVector3& d, const btVector3& h, float& t, btVector3& n) {
  // Slab test: tmin is the latest entry into a pair of faces and tmax the earliest exit, so the
  // ray meets the box only while tmin stays at or below tmax.
  float tmin = -1e30f, tmax = 1e30f;
  int axis = -1;
  float sign = 0.0f;
  bool inside = true;
  for (int i = 0; i < 3; ++i) {
    if (o[i] < -h[i] || o[i] > h[i]) inside = false;
    // A ray parallel to this pair of faces never crosses them, so it misses from outside and says
    // nothing from between them; going on here also avoids the division by zero.
    if (std::abs(d[i]) < 1e-12f) {
      if (o[i] < -h[i] || o[i] > h[i]) return false;
      continue;
    }
    float inv = 1.0f / d[i];
    float t0 = (-h[i] - o[i]) * inv, t1 = (h[i] - o[i]) * inv;
    // The normal faces the ray: -1 when it enters by the low face, +1 after the swap. From x = -3
    // along +x into half extent 1, t0 = 2, t1 = 4 and the normal is -x.
    float s = -1.0f;
    if (t0 > t1) {
      std::swap(t0, t1);
      s = 1.0f;
    }
    if (t0 > tmin) {
      tmin = t0;
      axis = i;
      sign = s;
    }
    tmax = std::min(tmax, t1);
    if (tmin > tmax) return false;
  }
  // A negative tmin without being inside means that the box lies behind the origin.
  if (inside || axis < 0 || tmin < 0.0f) return false;
  t = tmin;
  n = btVector3(0, 0, 0);
  n[axis] = sign;
  return true;
}

bool RaySphere(const btVector3& o, const btVector3& d, const btVector3& c, float r, float& t) {
  btVector3 m = o - c;
  // The quadratic with a unit d, so its leading factor is 1. Three units from the centre with r =
  // 1 and aimed at it: b = -3, cc = 8, disc = 1, t = 2.
  float b = m.dot(d), cc = m.dot(m) - r * r;
  if (cc <= 0.0f) return false;  // inside
  float disc = b * b - cc;
  if (b > 0.0f || disc < 0.0f) return false;
  t = -b - std::sqrt(disc);
  return t >= 0.0f;
}

bool RayCapsule(const btVector3& o, const btVector3& d, float r, float hh, float& t, btVector3& n) {
  // The point of the core segment nearest to the origin; hh is half the segment, without the caps.
  btVector3 q(0, std::clamp(float(o.y()), -hh, hh), 0);
  if ((o - q).length2() <= r * r) return false;  // inside
  float best = 1e30f;
  // The side: x^2 + z^2 = r^2 between the end caps.
  float a = d.x() * d.x() + d.z() * d.z();
  // Along the axis there is no side to hit, and dividing by a would blow up; the caps alone
  // decide.
  if (a > 1e-12f) {
    float b = o.x() * d.x() + o.z() * d.z(), c = o.x() * o.x() + o.z() * o.z() - r * r;
    float disc = b * b - a * c;
    if (disc >= 0.0f) {
      float ts = (-b - std::sqrt(disc)) / a;
      float y = o.y() + ts * d.y();
      if (ts >= 0.0f && y >= -hh && y <= hh) best = ts;
    }
  }
  // Whole spheres are tested, not halves: both lie within the capsule, so neither can be entered
  // before the capsule itself and the smallest distance is right.
  for (float cy : {-hh, hh}) {
    float ts;
    if (RaySphere(o, d, btVector3(0, cy, 0), r, ts) && ts < best) best = ts;
  }
  if (best >= 1e30f) return false;
  t = best;
  btVector3 p = o + d * t;
  // The normal points away from the nearest point of the core segment, which gives a level one on
  // the side and a round one on the caps.
  btVector3 axis(0, std::clamp(float(p.y()), -hh, hh), 0);
  n = (p - axis).normalized();
  return true;
}

struct RayHitInfo {
  bool hit = false;
  float distance = 0.0f;
  btVector3 normal{0, 0, 0};
  int entry = -1;
};

// Walks the broadphase along the ray and tests each candidate's primitives exactly.
struct RayWalker : btBroadphaseRayCallback {
  const PhysicsWorld::Impl* w = nullptr;
  uint32_t mask = 0;
  btVector3 origin, dir;
  RayHitInfo best;

  void TestEntry(int e) {
    const auto& en = w->entries[size_t(e)];
    if (!en.shape) return;
    // The ray is taken into the part's space by a rotation and a shift, which keep lengths, so t
    // is still a world distance and compares across parts.
    btTransform xf = w->PartTransform(e);
    btVector3 o = xf.invXform(origin);
    btVector3 d = xf.getBasis().transpose() * dir;
    float t = 0.0f;
    btVector3 n(0, 0, 0);
    bool hit = false;
    switch (en.shape->getShapeType()) {
      case BOX_SHAPE_PROXYTYPE:
        hit = RayBox(o, d, static_cast<const btBoxShape*>(en.shape.get())->getHalfExtentsWithMargin(), t, n);
        break;
      case SPHERE_SHAPE_PROXYTYPE: {
        float r = static_cast<const btSphereShape*>(en.shape.get())->getRadius();
        hit = RaySphere(o, d, btVector3(0, 0, 0), r, t);
        if (hit) n = (o + d * t).normalized();
        break;
      }
      case CAPSULE_SHAPE_PROXYTYPE: {
        auto* cap = static_cast<const btCapsuleShape*>(en.shape.get());
        hit = RayCapsule(o, d, cap->getRadius(), cap->getHalfHeight(), t, n);
        break;
      }
      default: break;
    }
    // best.distance starts at the ray's reach, so this also drops hits at or beyond the maximum
    // distance.
    if (!hit || t >= best.distance) return;
    GameObject* g = en.object.get();
    if (!g || g->IsDestroyed()) return;
    best.hit = true;
    best.distance = t;
    best.normal = xf.getBasis() * n;
    best.entry = e;
  }

  bool process(const btBroadphaseProxy* proxy) override {
    auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    if (w->RoleOf(o) == Role::Trigger || !((mask >> w->LayerOf(o)) & 1u)) return true;
    // User index 2 tells what the first index means: 0 a row of entries, otherwise a body, whose
    // parts are tested one by one.
    if (o->getUserIndex2() == 0) {
      TestEntry(o->getUserIndex());
    } else {
      for (int e : w->bodies[size_t(o->getUserIndex())].parts) TestEntry(e);
    }
    return true;
  }
};

}  // namespace

bool PhysicsWorld::Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit, float maxDistance,
                           uint32_t layerMask) {
  Impl& I = *impl_;
  float len = glm::length(direction);
  // Written as negated comparisons so that NaN fails too.
  if (!(len > 1e-12f) || !std::isfinite(len) || !(maxDistance > 0.0f)) return false;
  if (!std::isfinite(origin.x) || !std::isfinite(origin.y) || !std::isfinite(origin.z)) return false;
  I.SyncIfNeeded();
  glm::vec3 dir = direction / len;
  float reach = std::isfinite(maxDistance) ? maxDistance : 1e6f;
  const btVector3 rayMin = ToBt(glm::min(origin, origin + dir * reach)), rayMax = ToBt(glm::max(origin, origin + dir * reach));
  // The same ray asked again gets its kept answer, a miss included, unless something changed near
  // its path since; then it is walked afresh.
  for (const Impl::KeptRay& k : I.keptRays) {
    if (!(k.origin == origin && k.direction == direction && k.maxDistance == maxDistance && k.mask == layerMask)) continue;
    if (I.ChangedNear(k.at, rayMin, rayMax)) break;
    if (!k.hit) return false;
    const Collider* c = k.result.collider.get();
    if (!c || c->IsDestroyed()) break;  // marked since: the ray goes on past it
    hit = k.result;
    return true;
  }
  RayWalker walk;
  walk.w = &I;
  walk.mask = layerMask;
  walk.origin = ToBt(origin);
  walk.dir = ToBt(dir);
  walk.best.distance = reach;
  // Bullet's broadphase reads the inverse direction and signs from the callback and leaves filling
  // them to the caller.
  for (int i = 0; i < 3; ++i) {
    walk.m_rayDirectionInverse[i] = dir[i] == 0.0f ? btScalar(BT_LARGE_FLOAT) : btScalar(1.0f / dir[i]);
    walk.m_signs[i] = walk.m_rayDirectionInverse[i] < 0.0f;
  }
  if (I.addsSinceOptimize > 256) I.OptimizeBroadphase();
  // Near segments first: once a hit lies within the part walked, nothing further can be nearer.
  float from = 0.0f;
  for (float to : {std::min(reach, 1.5f), std::min(reach, 6.0f), reach}) {
    if (to <= from) continue;
    // Counted from the start of this segment, while hits are still measured from the true origin.
    // A reach of 4 walks 0 to 1.5, then 1.5 to 4.
    walk.m_lambda_max = to - from;
    I.broadphase->rayTest(ToBt(origin + dir * from), ToBt(origin + dir * to), walk);
    // A large collider may overlap this segment yet be hit beyond it; something nearer may still
    // come, so the walk goes on.
    if (walk.best.hit && walk.best.distance <= to) break;
    from = to;
  }
  // Slots are reused in turn, the oldest first.
  Impl::KeptRay& kept = I.keptRays[I.nextKeptRay++ % I.keptRays.size()];
  kept = {origin, direction, maxDistance, layerMask, I.changes, walk.best.hit, {}};
  if (!walk.best.hit) return false;
  const auto& en = I.entries[size_t(walk.best.entry)];
  hit.distance = walk.best.distance;
  hit.point = origin + dir * walk.best.distance;
  hit.normal = glm::normalize(ToGlm(walk.best.normal));
  hit.collider = en.collider;
  GameObject* g = en.object.get();
  hit.layer = g ? g->layer : en.layer;
  kept.result = hit;
  return true;
}

PhysicsWorld::SweepHit PhysicsWorld::Sweep(const Collider& c, const glm::vec3& from, const glm::vec3& motion) {
  Impl& I = *impl_;
  SweepHit out;
  int e = c.entry_;
  float len = glm::length(motion);
  // A collider that is not registered, or a motion of almost no length, reports no hit.
  if (e < 0 || !(len > 1e-7f)) return out;
  I.SyncIfNeeded();
  auto& en = I.entries[size_t(e)];
  if (!en.obj || !en.shape->isConvex()) return out;
  struct Cb : btCollisionWorld::ConvexResultCallback {
    const PhysicsWorld::Impl* w;
    const PhysicsWorld::Impl::Entry* self;
    const GameObject* selfObject;
    btVector3 dir;
    btVector3 normal{0, 0, 0}, point{0, 0, 0};
    const btCollisionObject* hitObj = nullptr;
    int child = 0;
    bool needsCollision(btBroadphaseProxy* proxy) const override {
      auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
      if (o == self->obj.get() || w->RoleOf(o) == Role::Trigger) return false;
      if (w->OwnerOf(o) == self->owner || !w->LayersCollide(self->layer, w->LayerOf(o))) return false;
      // What the mover carries (a box in the hands under the player) never blocks it.
      const GameObject* g = o->getUserIndex2() == 1 ? w->bodies[size_t(o->getUserIndex())].object.get()
                                                    : w->entries[size_t(o->getUserIndex())].object.get();
      return !(g && selfObject && g->IsChildOf(selfObject));
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorld) override {
      btVector3 n = normalInWorld ? r.m_hitNormalLocal
                                  : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
      // Surfaces moved away from or along (within a few degrees) do not stop the sweep.
      if (n.dot(dir) >= -0.05f || r.m_hitFraction >= m_closestHitFraction) return m_closestHitFraction;
      // Lowering the fraction makes Bullet pass over anything farther, so the last hit accepted is
      // the nearest.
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
  cb.selfObject = en.object.get();
  // Unit length makes the dot product above a cosine: -0.05 is about 3 degrees off sliding along
  // the surface.
  cb.dir = ToBt(motion / len);
  btTransform start = en.obj->getWorldTransform();
  // Keeps the shape's offset from the object's position: with the object at y = 1, the shape at y
  // = 2 and from at y = 5, the sweep starts at y = 6.
  start.setOrigin(start.getOrigin() - ToBt(en.pose.pos) + ToBt(from));
  btTransform to(start.getBasis(), start.getOrigin() + ToBt(motion));
  I.world->convexSweepTest(static_cast<const btConvexShape*>(en.shape.get()), start, to, cb, 0.0f);
  if (!cb.hitObj) return out;
  out.hit = true;
  out.distance = cb.m_closestHitFraction * len;
  out.normal = glm::normalize(ToGlm(cb.normal));
  out.point = ToGlm(cb.point);
  int oe = I.EntryOf(cb.hitObj, cb.child);
  // Without a matching row the hit still counts, but its collider stays unset, so callers must
  // check it.
  if (oe >= 0) out.collider = I.entries[size_t(oe)].collider;
  return out;
}

void PhysicsWorld::SyncTransforms() { impl_->SyncAll(); }

void PhysicsWorld::SyncCollider(const Collider& c) {
  if (c.entry_ >= 0) impl_->SyncEntry(c.entry_);
}

}  // namespace eng
