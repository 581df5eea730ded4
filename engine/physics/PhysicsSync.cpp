// Reading object transforms into the Bullet world.
#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorldImpl.h"
#include "engine/physics/Rigidbody.h"

namespace eng {

// Queries call this first. Input and LateFrame raise needSync, and AnyChanged catches objects
// altered in between, so a query with nothing pending costs two checks.
void PhysicsWorld::Impl::SyncIfNeeded() {
  if (needSync || Engine::Get().world().AnyChanged()) SyncAll();
}

namespace {
// The index fills the high 32 bits and the generation the low ones: index 3 with generation 2
// gives 0x300000002. A slot reused under a new generation therefore doesn't find its former
// object's rows.
uint64_t KeyOf(SlotId id) { return uint64_t(id.index) << 32 | id.gen; }
}  // namespace

void PhysicsWorld::Impl::SyncAll() {
  needSync = false;
  // Taken on both paths, because a full pass reads these objects as well.
  std::vector<GameObject*> roots = Engine::Get().world().TakeChangedRoots();
  if (syncEvery) {
    syncEvery = false;
    SyncEvery();
  } else if (!roots.empty()) {
    SyncChanged(roots);
  }
}

// Rows that are parts of a body are left to SyncBody. They have no Bullet object of their own, so
// SyncEntry would return without doing anything.
void PhysicsWorld::Impl::SyncEvery() {
  for (size_t e = 0; e < entries.size(); ++e)
    if (entries[e].live && entries[e].body < 0) SyncEntry(int(e));
  for (size_t b = 0; b < bodies.size(); ++b)
    if (bodies[b].live) SyncBody(int(b));
}

// A pose is composed from all ancestors, so a changed root means looking at its whole subtree. The
// walk only gathers row numbers; syncing starts afterwards, since it can rebuild rows and bodies.
void PhysicsWorld::Impl::SyncChanged(const std::vector<GameObject*>& roots) {
  std::vector<int> rowEntries, rowBodies;
  std::vector<const GameObject*> stack(roots.begin(), roots.end());
  while (!stack.empty()) {
    const GameObject* g = stack.back();
    stack.pop_back();
    // The count on the object spares the map lookup for objects without physics rows.
    auto it = g->physicsRows_ > 0 ? rowsByObject.find(KeyOf(g->id())) : rowsByObject.end();
    if (it != rowsByObject.end()) {
      for (int e : it->second.entries) {
        if (entries[e].body >= 0) rowBodies.push_back(entries[e].body);
        else rowEntries.push_back(e);
      }
      if (it->second.body >= 0) rowBodies.push_back(it->second.body);
    }
    for (const ObjRef& c : g->children())
      if (const GameObject* child = c.get()) stack.push_back(child);
  }
  // In row order, as a full sync reads them.
  SortUnique(rowEntries);
  // A body is listed once for itself and once for each of its parts, and overlapping roots repeat
  // rows: 4, 2, 4 becomes 2, 4.
  SortUnique(rowBodies);
  for (int e : rowEntries)
    if (entries[e].live && entries[e].body < 0) SyncEntry(e);
  for (int b : rowBodies)
    if (bodies[b].live) SyncBody(b);
}

// An entry or body of -1 means there is none to note. The count has to agree with the map, because
// SyncChanged skips objects whose count is zero.
void PhysicsWorld::Impl::NoteRow(ObjRef object, int entry, int body) {
  if (GameObject* g = object.get()) ++g->physicsRows_;
  ObjectRows& rows = rowsByObject[KeyOf(object.id())];
  if (entry >= 0) rows.entries.push_back(entry);
  if (body >= 0) rows.body = body;
}

// Undoes NoteRow. An object without a record returns before its count is touched, and the record
// goes once it has neither colliders nor a body.
void PhysicsWorld::Impl::ForgetRow(ObjRef object, int entry, int body) {
  auto it = rowsByObject.find(KeyOf(object.id()));
  if (it == rowsByObject.end()) return;
  if (GameObject* g = object.get(); g && g->physicsRows_ > 0) --g->physicsRows_;
  if (entry >= 0) std::erase(it->second.entries, entry);
  if (body >= 0 && it->second.body == body) it->second.body = -1;
  if (it->second.entries.empty() && it->second.body < 0) rowsByObject.erase(it);
}

// Tests the role first, then shape, scale and layer, then the pose. The first two rebuild the row,
// and BuildEntry reads the pose afresh, so they return early. The result tells whether the row was
// altered.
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
    // Read before the drop, which destroys the object. Bodies near the old bounds are woken once
    // the new shape is in place.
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
  btVector3 mnNew, mxNew;
  // Has to run before setWorldTransform below, as it is given the transform the object is leaving.
  MovedBounds(*en.obj->getCollisionShape(), en.obj->getWorldTransform(), xf, mnNew, mxNew);
  Changed(mnNew, mxNew);
  const bool shifted = !(xf.getOrigin() == en.xf.getOrigin());
  // Several moves between two steps add up to one box: bounds of 0 to 1 and then 2 to 3 on an axis
  // leave a reach of 0 to 3. The first move after a step starts a new box.
  if (en.changedSinceStep) {
    en.reachMin.setMin(mnNew);
    en.reachMax.setMax(mxNew);
  } else {
    en.reachMin = mnNew;
    en.reachMax = mxNew;
  }
  en.changedSinceStep = true;
  changedRows.push_back(e);
  en.xf = xf;
  en.obj->setWorldTransform(xf);
  world->updateSingleAabb(en.obj.get());
  if (en.role == Role::Character && shifted) WakeLeaningOn(en.obj.get());
  if (en.role == Role::Static) {
    if (!en.carried) ++staticVersion;
    WakeAround(mnNew, mxNew);
  }
  return true;
}

// Bodies that came to rest against the capsule keep their contacts with it while they sleep;
// when it moves they may have lost their support. Bodies it only passes were never touched.
void PhysicsWorld::Impl::WakeLeaningOn(const btCollisionObject* o) {
  for (int i = 0, n = dispatcher->getNumManifolds(); i < n; ++i) {
    btPersistentManifold* m = dispatcher->getManifoldByIndexInternal(i);
    // The object may stand on either side of the manifold.
    const btCollisionObject* other = m->getBody0() == o ? m->getBody1() : m->getBody1() == o ? m->getBody0() : nullptr;
    btRigidBody* rb = other ? btRigidBody::upcast(const_cast<btCollisionObject*>(other)) : nullptr;
    if (!rb || rb->isActive() || rb->isStaticOrKinematicObject()) continue;
    // The distance is the gap between the surfaces, negative when they overlap: 0.01 counts as
    // leaning, 0.03 does not. One such point is enough.
    for (int p = 0; p < m->getNumContacts(); ++p)
      if (m->getContactPoint(p).getDistance() < 0.02f) {
        rb->activate(true);
        bodiesMayBeAwake = true;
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
  // A switch of kinematic is not looked for here; RefreshBody carries it over.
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
      // Dropping the row erased it from bd.parts, which this loop is walking, so the sync starts
      // over with the parts that remain.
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
  // Scale is not compared here because the loop over the parts has already done so.
  if (p.pos == bd.pose.pos && p.rot == bd.pose.rot) return;
  bd.pose = p;
  if (!bd.body) return ChangedEverywhere();
  btTransform xf(ToBt(p.rot), ToBt(p.pos));
  btVector3 mn, mx;
  MovedBounds(*bd.body->getCollisionShape(), bd.body->getWorldTransform(), xf, mn, mx);
  Changed(mn, mx);
  bd.body->setWorldTransform(xf);
  // A dynamic body is moved outright, so its interpolation transform goes along and it is woken to
  // react to its new place. A kinematic one keeps the old interpolation transform, from which
  // Bullet works out its velocity.
  if (!bd.kinematic) {
    bd.body->setInterpolationWorldTransform(xf);
    bd.body->activate(true);
    bodiesMayBeAwake = true;
  }
  if (bd.inWorld) world->updateSingleAabb(bd.body.get());
  for (int e : bd.parts) entries[e].pose = p;
}

}  // namespace eng
