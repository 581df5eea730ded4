// Reading object transforms into the Bullet world.
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorldImpl.h"
#include "engine/physics/Rigidbody.h"

namespace eng {

void PhysicsWorld::Impl::SyncIfNeeded() {
  if (needSync) SyncAll();
}

void PhysicsWorld::Impl::SyncAll() {
  needSync = false;
  for (size_t e = 0; e < entries.size(); ++e)
    if (entries[e].live && entries[e].body < 0) SyncEntry(int(e));
  for (size_t b = 0; b < bodies.size(); ++b)
    if (bodies[b].live) SyncBody(int(b));
}

bool PhysicsWorld::Impl::SyncEntry(int e) {
  Entry& en = entries[e];
  GameObject* g = en.object.get();
  Collider* c = en.collider.get();
  if (!g || !c || !en.obj) return false;
  WorldPose p = PoseOf(*g);
  bool trigger = c->isTrigger && en.role != Role::Character;
  if (trigger != (en.role == Role::Trigger)) {
    // Turning into or out of a volume ends its contacts as they were.
    Leave(e);
    DropBulletObject(e);
    BuildEntry(e);
    return true;
  }
  ColliderShape d = c->Shape();
  if (!(d == en.desc) || p.scale != en.scale || (g->layer & 31) != en.layer) {
    btVector3 mn, mx;
    en.obj->getCollisionShape()->getAabb(en.obj->getWorldTransform(), mn, mx);
    btTransform keepStep = en.stepXf;
    bool keepMoved = en.movedLastStep;
    DropBulletObject(e);
    BuildEntry(e);
    entries[e].stepXf = keepStep;
    entries[e].movedLastStep = keepMoved;
    WakeAround(mn, mx);
    return true;
  }
  if (p == en.pose) return false;
  en.pose = p;
  btTransform xf = ShapeTransform(en);
  btVector3 mn0, mx0, mnNew, mxNew;
  en.obj->getCollisionShape()->getAabb(en.obj->getWorldTransform(), mn0, mx0);
  en.obj->getCollisionShape()->getAabb(xf, mnNew, mxNew);
  mnNew.setMin(mn0);
  mxNew.setMax(mx0);
  Changed(mnNew, mxNew);
  const bool shifted = !(xf.getOrigin() == en.xf.getOrigin());
  en.changedSinceStep = true;
  en.xf = xf;
  en.obj->setWorldTransform(xf);
  world->updateSingleAabb(en.obj.get());
  if (en.role == Role::Character && shifted) WakeLeaningOn(en.obj.get());
  if (en.role == Role::Static) {
    if (!en.carried) ++staticVersion;
    btVector3 mn1, mx1;
    en.obj->getCollisionShape()->getAabb(xf, mn1, mx1);
    mn0.setMin(mn1);
    mx0.setMax(mx1);
    WakeAround(mn0, mx0);
  }
  return true;
}

// Bodies that came to rest against the capsule keep their contacts with it while they sleep;
// when it moves they may have lost their support. Bodies it only passes were never touched.
void PhysicsWorld::Impl::WakeLeaningOn(const btCollisionObject* o) {
  for (int i = 0, n = dispatcher->getNumManifolds(); i < n; ++i) {
    btPersistentManifold* m = dispatcher->getManifoldByIndexInternal(i);
    const btCollisionObject* other = m->getBody0() == o ? m->getBody1() : m->getBody1() == o ? m->getBody0() : nullptr;
    btRigidBody* rb = other ? btRigidBody::upcast(const_cast<btCollisionObject*>(other)) : nullptr;
    if (!rb || rb->isActive() || rb->isStaticOrKinematicObject()) continue;
    for (int p = 0; p < m->getNumContacts(); ++p)
      if (m->getContactPoint(p).getDistance() < 0.02f) {
        rb->activate(true);
        break;
      }
  }
}

void PhysicsWorld::Impl::SyncBody(int b) {
  Body& bd = bodies[b];
  GameObject* g = bd.object.get();
  Rigidbody* rb = bd.rb.get();
  if (!g || !rb) return;
  WorldPose p = PoseOf(*g);
  bool rebuild = rb->mass != bd.mass || rb->useGravity != bd.gravity || (g->layer & 31) != bd.layer;
  for (int e : bd.parts) {
    Entry& en = entries[e];
    Collider* c = en.collider.get();
    if (!c) continue;
    if (c->isTrigger) {
      // A part turned into a volume: it leaves the body.
      int keep = e;
      Leave(keep);
      DropBulletObject(keep);
      BuildEntry(keep);
      return SyncBody(b);
    }
    ColliderShape d = c->Shape();
    if (!(d == en.desc) || p.scale != en.scale) {
      if (bd.inWorld) {  // the body may hold this very shape
        world->removeRigidBody(bd.body.get());
        bd.inWorld = false;
      }
      en.desc = d;
      en.scale = p.scale;
      en.pose = p;
      en.shape.reset();
      rebuild = true;
    }
  }
  if (rebuild) {
    for (int e : bd.parts) {
      Entry& en = entries[e];
      en.layer = g->layer & 31;
      if (!en.shape) {
        // MakeShape lives with BuildEntry; rebuild the row the same way, keeping it a part.
        std::erase(bd.parts, e);
        en.body = -1;
        BuildEntry(e);
        return SyncBody(b);
      }
    }
    bd.mass = rb->mass;
    bd.gravity = rb->useGravity;
    bd.layer = g->layer & 31;
    bd.pose = p;
    RebuildBody(b);
    return;
  }
  if (p.pos == bd.pose.pos && p.rot == bd.pose.rot) return;
  bd.pose = p;
  if (!bd.body) return ChangedEverywhere();
  btTransform xf(ToBt(p.rot), ToBt(p.pos));
  btVector3 mn0, mx0, mn1, mx1;
  bd.body->getCollisionShape()->getAabb(bd.body->getWorldTransform(), mn0, mx0);
  bd.body->getCollisionShape()->getAabb(xf, mn1, mx1);
  mn1.setMin(mn0);
  mx1.setMax(mx0);
  Changed(mn1, mx1);
  bd.body->setWorldTransform(xf);
  if (!bd.kinematic) {
    bd.body->setInterpolationWorldTransform(xf);
    bd.body->activate(true);
  }
  if (bd.inWorld) world->updateSingleAabb(bd.body.get());
  for (int e : bd.parts) entries[e].pose = p;
}

}  // namespace eng
