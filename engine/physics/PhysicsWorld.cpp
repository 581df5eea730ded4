/*
 * Mirrors colliders and rigid bodies into a Bullet world and keeps track of what changed there.
 * Colliders are rows in entries and rigid bodies rows in bodies, both reused through free lists,
 * and the Bullet objects carry their row number in their user indexes so that callbacks can find
 * the way back. BuildEntry gives a row its own Bullet object or makes it a part of a body, which
 * RebuildBody then assembles; a change of role, shape or carrier goes through DropBulletObject and
 * then BuildEntry. Changes are logged with their bounds, so callers can ask whether anything
 * happened near a place since a number they kept. Input and LateFrame only mark that transforms
 * have to be read again, and the queries here that depend on them sync first.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>

#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorldImpl.h"
#include "engine/physics/Rigidbody.h"
#include "engine/services/HighlightRayTrigger.h"

namespace eng {

namespace {

// With this callback set, Bullet asks it instead of comparing group and mask bits, so Collides
// alone decides which pairs exist.
struct LayerFilter : btOverlapFilterCallback {
  explicit LayerFilter(const PhysicsWorld::Impl* w) : world(w) {}
  bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
    return world->Collides(static_cast<const btCollisionObject*>(p0->m_clientObject),
                           static_cast<const btCollisionObject*>(p1->m_clientObject));
  }
  const PhysicsWorld::Impl* world;
};

// Two objects that both stayed as they were since the last step (a sleeping body, a row neither
// built, moved nor reshaped since) keep the contacts Bullet found then: their narrow phase is
// skipped and the pair keeps its manifold. A pile of sleeping boxes on the floor costs nothing
// while someone walks elsewhere.
struct Dispatcher : btCollisionDispatcher {
  Dispatcher(btCollisionConfiguration* config, PhysicsWorld::Impl* w) : btCollisionDispatcher(config), world(w) {
    setNearCallback(&NearCallback);
  }
  // Creation and release both count upwards. One manifold made and another released leaves their
  // number as it was, but raises manifoldChurn by 2, so the change still shows.
  btPersistentManifold* getNewManifold(const btCollisionObject* a, const btCollisionObject* b) override {
    ++world->manifoldChurn;
    return btCollisionDispatcher::getNewManifold(a, b);
  }
  void releaseManifold(btPersistentManifold* m) override {
    ++world->manifoldChurn;
    btCollisionDispatcher::releaseManifold(m);
  }
  static void NearCallback(btBroadphasePair& pair, btCollisionDispatcher& d, const btDispatcherInfo& info) {
    const auto* a = static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
    const auto* b = static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
    // A pair without an algorithm has not been through the narrow phase yet, so it goes to the
    // default callback even when both objects are at rest.
    if (pair.m_algorithm && static_cast<Dispatcher&>(d).world->UnchangedPair(a, b)) return;
    defaultNearCallback(pair, d, info);
  }
  PhysicsWorld::Impl* world;
};

// Bakes the scale into the shape and keeps sizes positive, at least 1e-3. A box takes half
// extents: size 2 at scale -3 gives 3. A sphere follows the largest axis. An unknown kind gives
// null.
std::unique_ptr<btCollisionShape> MakeShape(const ColliderShape& d, const glm::vec3& scale) {
  glm::vec3 s = glm::abs(scale);
  switch (d.kind) {
    case ColliderShape::Kind::Box: {
      glm::vec3 h = glm::max(glm::abs(d.size) * s * 0.5f, glm::vec3(1e-3f));
      return std::make_unique<btBoxShape>(ToBt(h));
    }
    case ColliderShape::Kind::Sphere:
      return std::make_unique<btSphereShape>(std::max(1e-3f, std::abs(d.radius) * std::max({s.x, s.y, s.z})));
    case ColliderShape::Kind::Capsule: {
      float r = std::max(1e-3f, std::abs(d.radius) * std::max(s.x, s.z));
      // The height includes both caps, while Bullet wants the cylinder between them. Radius 0.5
      // and height 2 give a cylinder of 1; height 0.4 is raised to 1, which leaves a cylinder of
      // 0, a plain ball.
      float h = std::max(std::abs(d.height) * s.y, 2.0f * r);
      return std::make_unique<btCapsuleShape>(r, h - 2.0f * r);
    }
  }
  return nullptr;
}


}  // namespace

// The object that carries a collider: the nearest one, itself included, with a rigid body, a
// character capsule or a carrier mark.
static SlotId OwnerFor(const Collider& c, const std::vector<SlotId>& carriers, bool& carried) {
  // Set in advance for the return inside the loop. When no ancestor qualifies it turns false and
  // the collider's own object is the owner, so each loose object counts as its own group in
  // Collides.
  carried = true;
  for (GameObject* g = c.gameObject(); g; g = g->parent().get())
    if (g->GetComponent<Rigidbody>() || g->GetComponent<CharacterController>() ||
        std::find(carriers.begin(), carriers.end(), g->id()) != carriers.end())
      return g->id();
  carried = false;
  return c.gameObject() ? c.gameObject()->id() : SlotId{};
}

// Climbs from the object to the root, applying each parent's scale, rotation and position in that
// order. A local x of 1 under an unrotated parent at 5 with scale 2 ends at 7. Scales are
// multiplied axis by axis, so skew from a rotated child under an uneven scale is not represented.
WorldPose PoseOf(const GameObject& g) {
  WorldPose p{g.localPosition, g.localRotation, g.localScale};
  for (GameObject* par = g.parent().get(); par; par = par->parent().get()) {
    p.pos = par->localPosition + par->localRotation * (par->localScale * p.pos);
    p.rot = par->localRotation * p.rot;
    p.scale = par->localScale * p.scale;
  }
  return p;
}

GameObject* RaycastHit::gameObject() const {
  Collider* c = collider.get();
  return c ? c->gameObject() : nullptr;
}

// ---------------------------------------------------------------- Impl: setup

PhysicsWorld::Impl::Impl() {
  // All bits set: layers collide with each other until IgnoreLayerCollision clears a pair.
  matrix.fill(0xFFFFFFFFu);
  config = std::make_unique<btDefaultCollisionConfiguration>();
  dispatcher = std::make_unique<Dispatcher>(config.get(), this);
  broadphase = std::make_unique<btDbvtBroadphase>();
  solver = std::make_unique<btSequentialImpulseConstraintSolver>();
  world = std::make_unique<btDiscreteDynamicsWorld>(dispatcher.get(), broadphase.get(), solver.get(), config.get());
  // Bullet fills the overlap lists of ghost objects through this callback; without it the trigger
  // volumes would stay empty.
  ghostCallback = std::make_unique<btGhostPairCallback>();
  broadphase->getOverlappingPairCache()->setInternalGhostPairCallback(ghostCallback.get());
  filter = std::make_unique<LayerFilter>(this);
  broadphase->getOverlappingPairCache()->setOverlapFilterCallback(filter.get());
  world->setForceUpdateAllAabbs(false);  // resting statics are moved by hand
  world->setGravity(ToBt(gravity));
}

// The rows own the Bullet objects, so these are taken out while the world and the objects both
// still exist. Bodies without parts were never left in the world and are skipped.
PhysicsWorld::Impl::~Impl() {
  for (auto& b : bodies)
    if (b.body && b.inWorld) world->removeRigidBody(b.body.get());
  for (auto& e : entries)
    if (e.obj) world->removeCollisionObject(e.obj.get());
}

int PhysicsWorld::Impl::NewEntry() {
  if (!freeEntries.empty()) {
    int e = freeEntries.back();
    freeEntries.pop_back();
    return e;
  }
  entries.emplace_back();
  return int(entries.size()) - 1;
}

// The wide group and mask leave the choice of pairs to LayerFilter. The row's shape, transform and
// user indexes must be set before this call, because adding the object computes its bounds and may
// run the filter at once.
void PhysicsWorld::Impl::AddToWorld(btCollisionObject* o) {
  world->addCollisionObject(o, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
  ++addsSinceOptimize;
  btVector3 mn, mx;
  o->getCollisionShape()->getAabb(o->getWorldTransform(), mn, mx);
  Changed(mn, mx);
}

void PhysicsWorld::Impl::OptimizeBroadphase() {
  broadphase->optimize();
  addsSinceOptimize = 0;
}

// Looks only at the object itself, not its parents. A collider on a child object is therefore no
// part of the parent's body, although OwnerFor still names that parent as its owner.
int PhysicsWorld::Impl::BodyOf(const GameObject& g) const {
  Rigidbody* rb = g.GetComponent<Rigidbody>();
  return rb ? rb->body_ : -1;
}

btTransform PhysicsWorld::Impl::ShapeTransform(const Entry& en) const {
  const WorldPose& p = en.pose;
  // The centre is scaled first and then turned with the object: a centre 1 up at a y scale of 2
  // lies 2 along the object's own up axis. A character's offset turns too, but its capsule stays
  // upright.
  btVector3 origin = ToBt(p.pos + p.rot * (en.desc.center * p.scale));
  if (en.role == Role::Character) return btTransform(btQuaternion::getIdentity(), origin);
  return btTransform(ToBt(p.rot), origin);
}

// For a part this starts from the Bullet body's present transform, not from the stored pose, so it
// also holds where the simulation has moved the body since the last sync.
btTransform PhysicsWorld::Impl::PartTransform(int e) const {
  const Entry& en = entries[e];
  if (en.body < 0) return en.obj ? en.obj->getWorldTransform() : en.xf;
  const Body& bd = bodies[en.body];
  btTransform child(btQuaternion::getIdentity(), ToBt(en.desc.center * en.pose.scale));
  return bd.body ? bd.body->getWorldTransform() * child : child;
}

// Expects a row without a Bullet object, either a new one or one that has been through
// DropBulletObject. It reads pose, shape, layer and owner afresh. If the collider or its object is
// gone, the row stays without an object.
void PhysicsWorld::Impl::BuildEntry(int e) {
  ++rowsBuilt;
  Entry& en = entries[e];
  Collider* c = en.collider.get();
  GameObject* g = en.object.get();
  if (!c || !g) return;
  en.pose = PoseOf(*g);
  en.desc = c->Shape();
  en.scale = en.pose.scale;
  en.layer = g->layer & 31;
  en.owner = OwnerFor(*c, carriers, en.carried);
  en.shape = MakeShape(en.desc, en.scale);
  int body = BodyOf(*g);
  // The order matters: a character controller stays a character even when marked as a trigger, and
  // a trigger on an object with a rigid body gets its own ghost instead of joining the body.
  if (dynamic_cast<CharacterController*>(c)) en.role = Role::Character;
  else if (c->isTrigger) en.role = Role::Trigger;
  else if (body >= 0) en.role = bodies[body].kinematic ? Role::Kinematic : Role::Dynamic;
  else en.role = Role::Static;

  if ((en.role == Role::Dynamic || en.role == Role::Kinematic) && body >= 0) {
    en.body = body;
    bodies[body].parts.push_back(e);
    // The shape has to exist by now, as the body is assembled from its parts' shapes.
    // PartTransform comes after, because it reads the rebuilt body.
    RebuildBody(body);
    en.xf = PartTransform(e);
    return;
  }
  en.body = -1;
  en.xf = ShapeTransform(en);
  en.changedSinceStep = true;
  changedRows.push_back(e);
  if (en.role == Role::Trigger) {
    auto ghost = std::make_unique<btPairCachingGhostObject>();
    ghost->setCollisionFlags(ghost->getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
    // Bullet skips a pair when both sides are inactive. A volume that stays active keeps noticing
    // bodies that sleep inside it.
    ghost->setActivationState(DISABLE_DEACTIVATION);
    en.obj = std::move(ghost);
  } else {
    en.obj = std::make_unique<btCollisionObject>();
    if (en.role == Role::Character) {
      // Asleep as far as Bullet knows: an awake kinematic object wakes every body whose bounds
      // touch it, each step, and their islands with them, although it never pushes (its moves
      // stop short of what they meet). Boxes that lean on it are woken when it moves away.
      en.obj->setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
      en.obj->setActivationState(ISLAND_SLEEPING);
    } else {
      en.obj->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
      en.obj->setActivationState(ISLAND_SLEEPING);  // no automatic bounds updates
    }
  }
  en.obj->setCollisionShape(en.shape.get());
  en.obj->setWorldTransform(en.xf);
  en.obj->setFriction(0.6f);
  en.obj->setRestitution(0.0f);
  en.obj->setUserIndex(e);
  // The second index tells the tables apart: 0 means the first is a row in entries, 1 a row in
  // bodies.
  en.obj->setUserIndex2(0);
  AddToWorld(en.obj.get());
  en.obj->getCollisionShape()->getAabb(en.xf, en.reachMin, en.reachMax);  // a new proxy: its pairs are all new
  if (en.role == Role::Static) {
    if (!en.carried) ++staticVersion;
    WakeAround(en.reachMin, en.reachMax);
  }
}

// Takes the row's collider out of Bullet but keeps the row itself, ready for BuildEntry or for
// release.
void PhysicsWorld::Impl::DropBulletObject(int e) {
  Entry& en = entries[e];
  ChangedEverywhere();
  if (en.body >= 0) {
    Body& bd = bodies[en.body];
    std::erase(bd.parts, e);
    int b = en.body;
    en.body = -1;
    RebuildBody(b);
    // Only after RebuildBody, since until then the body may be using this very shape.
    en.shape.reset();
    return;
  }
  if (!en.obj) return;
  btVector3 mn, mx;
  en.obj->getCollisionShape()->getAabb(en.obj->getWorldTransform(), mn, mx);
  world->removeCollisionObject(en.obj.get());
  en.obj.reset();
  en.shape.reset();
  if (en.role == Role::Static) {
    if (!en.carried) ++staticVersion;
    // Woken after the removal, so that bodies which rested on the static collider fall instead of
    // sleeping in the air.
    WakeAround(mn, mx);
  }
}

// Takes the body out, assembles its shape from the parts, sets mass, pose and flags, and adds it
// again, which also makes Bullet filter its pairs anew. The Bullet body itself is kept if there is
// one, so a dynamic body keeps its velocities. It ends up awake.
void PhysicsWorld::Impl::RebuildBody(int b) {
  Body& bd = bodies[b];
  ChangedEverywhere();
  if (bd.inWorld) {
    world->removeRigidBody(bd.body.get());
    bd.inWorld = false;
  }
  for (int e : bd.parts) entries[e].role = bd.kinematic ? Role::Kinematic : Role::Dynamic;
  // One collider at the body's origin is the body's shape itself: a compound of one child costs
  // a compound algorithm per pair and step.
  std::unique_ptr<btCompoundShape> compound;
  btCollisionShape* shape = nullptr;
  if (bd.parts.size() == 1 && entries[bd.parts[0]].desc.center * entries[bd.parts[0]].pose.scale == glm::vec3(0.0f)) {
    shape = entries[bd.parts[0]].shape.get();
  } else {
    compound = std::make_unique<btCompoundShape>();
    for (int e : bd.parts) {
      Entry& en = entries[e];
      // Parts sit on the body's own object and share its rotation, so only the scaled centre sets
      // them apart. Children are added in the order of bd.parts, which EntryOf relies on.
      compound->addChildShape(btTransform(btQuaternion::getIdentity(), ToBt(en.desc.center * en.pose.scale)), en.shape.get());
    }
    shape = compound.get();
  }
  btTransform xf(ToBt(bd.pose.rot), ToBt(bd.pose.pos));
  // Bullet treats mass 0 as immovable. A dynamic body set to 0 therefore gets 0.0001, while a
  // kinematic one gets 0 on purpose.
  float mass = bd.kinematic ? 0.0f : std::max(bd.mass, 1e-4f);
  btVector3 inertia(0, 0, 0);
  if (!bd.parts.empty() && mass > 0.0f) shape->calculateLocalInertia(mass, inertia);
  if (!bd.body) {
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape, inertia);
    info.m_friction = 0.6f;
    info.m_restitution = 0.0f;
    info.m_angularDamping = 0.05f;
    bd.body = std::make_unique<btRigidBody>(info);
  } else {
    bd.body->setCollisionShape(shape);
    bd.body->setMassProps(mass, inertia);
  }
  // The former compound is freed here, once the body points to the new shape. With a single
  // centred part this stores null, as the entry owns the shape.
  bd.shape = std::move(compound);
  btRigidBody* rb = bd.body.get();
  rb->setUserIndex(b);
  rb->setUserIndex2(1);
  rb->setWorldTransform(xf);
  rb->setInterpolationWorldTransform(xf);
  int flags = rb->getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
  if (bd.kinematic) {
    rb->setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
    rb->setLinearVelocity(btVector3(0, 0, 0));
    rb->setAngularVelocity(btVector3(0, 0, 0));
    rb->forceActivationState(DISABLE_DEACTIVATION);
  } else {
    rb->setCollisionFlags(flags);
    rb->forceActivationState(ACTIVE_TAG);
    rb->setDeactivationTime(0.0f);
  }
  // The inertia in world space depends on the rotation that was just set.
  rb->updateInertiaTensor();
  bodiesMayBeAwake = true;
  // A body without colliders keeps its Bullet object but stays out of the world until a part joins
  // and brings it back here.
  if (bd.parts.empty()) return;
  world->addRigidBody(rb);
  if (!bd.kinematic) {
    // After addRigidBody, because that call gives the body the world's gravity, which would
    // overwrite the value set here.
    rb->setFlags(bd.gravity ? 0 : BT_DISABLE_WORLD_GRAVITY);
    rb->setGravity(bd.gravity ? ToBt(gravity) : btVector3(0, 0, 0));
  }
  bd.inWorld = true;
}

// Wakes dynamic bodies whose bounds come within 0.05 of the box, so that those resting with a
// small gap are reached too.
void PhysicsWorld::Impl::WakeAround(const btVector3& mn, const btVector3& mx) {
  struct Waker : btBroadphaseAabbCallback {
    bool woke = false;
    bool process(const btBroadphaseProxy* p) override {
      auto* o = static_cast<btCollisionObject*>(p->m_clientObject);
      if (btRigidBody* rb = btRigidBody::upcast(o); rb && !rb->isStaticOrKinematicObject()) {
        rb->activate(true);
        woke = true;
      }
      return true;
    }
  } waker;
  btVector3 pad(0.05f, 0.05f, 0.05f);
  broadphase->aabbTest(mn - pad, mx + pad, waker);
  bodiesMayBeAwake |= waker.woke;
}

// ---------------------------------------------------------------- Impl: lookups

Role PhysicsWorld::Impl::RoleOf(const btCollisionObject* o) const {
  if (o->getUserIndex2() == 1) return bodies[o->getUserIndex()].kinematic ? Role::Kinematic : Role::Dynamic;
  return entries[o->getUserIndex()].role;
}

int PhysicsWorld::Impl::LayerOf(const btCollisionObject* o) const {
  return o->getUserIndex2() == 1 ? bodies[o->getUserIndex()].layer : entries[o->getUserIndex()].layer;
}

SlotId PhysicsWorld::Impl::OwnerOf(const btCollisionObject* o) const {
  return o->getUserIndex2() == 1 ? bodies[o->getUserIndex()].object.id() : entries[o->getUserIndex()].owner;
}

// Turns a hit on a compound child back into a collider row. The index is clamped because a body
// with one plain shape has no children: -1 gives part 0, and 7 with three parts gives part 2.
// Without parts the result is -1.
int PhysicsWorld::Impl::EntryOf(const btCollisionObject* o, int child) const {
  if (o->getUserIndex2() == 0) return o->getUserIndex();
  const Body& bd = bodies[o->getUserIndex()];
  if (bd.parts.empty()) return -1;
  return bd.parts[size_t(std::clamp(child, 0, int(bd.parts.size()) - 1))];
}

// Colliders under one owner never meet. A trigger pairs with whatever isn't a trigger, whether
// that moves or not; otherwise one side has to be dynamic, so kinematic against static makes no
// pair.
bool PhysicsWorld::Impl::Collides(const btCollisionObject* a, const btCollisionObject* b) const {
  if (OwnerOf(a) == OwnerOf(b)) return false;
  if (!LayersCollide(LayerOf(a), LayerOf(b))) return false;
  Role ra = RoleOf(a), rb = RoleOf(b);
  bool ta = ra == Role::Trigger, tb = rb == Role::Trigger;
  if (ta || tb) return !(ta && tb);
  return ra == Role::Dynamic || rb == Role::Dynamic;
}

bool PhysicsWorld::Impl::Unchanged(const btCollisionObject* o) const {
  // Kinematic bodies have deactivation switched off, so they count as changed at each step.
  if (o->getUserIndex2() == 1) return !o->isActive();
  return !entries[size_t(o->getUserIndex())].changedSinceStep;
}

bool PhysicsWorld::Impl::UnchangedPair(const btCollisionObject* a, const btCollisionObject* b) const {
  return Unchanged(a) && Unchanged(b);
}

// Numbers each change and keeps the boxes of the latest 64.
void PhysicsWorld::Impl::Changed(const btVector3& mn, const btVector3& mx) {
  changeLog.push_back({++changes, mn, mx});
  if (changeLog.size() > 64) changeLog.erase(changeLog.begin());
}

// For changes whose bounds aren't worked out: a box that large makes ChangedNear say yes wherever
// it is asked.
void PhysicsWorld::Impl::ChangedEverywhere() {
  const btScalar far = BT_LARGE_FLOAT;
  Changed(btVector3(-far, -far, -far), btVector3(far, far, far));
}

bool PhysicsWorld::Impl::ChangedNear(uint64_t since, const btVector3& mn, const btVector3& mx) const {
  if (since >= changes) return false;
  // With changes at 100 the full log starts at 37. A caller who saw 36 has missed nothing that was
  // dropped; one who saw 35 has lost change 36 and gets yes to be on the safe side.
  if (changeLog.empty() || changeLog.front().id > since + 1) return true;  // forgotten: maybe
  for (const Change& c : changeLog)
    if (c.id > since && TestAabbAgainstAabb2(c.mn, c.mx, mn, mx)) return true;
  return false;
}

// Tests in the shape's own space, where the scale is already part of the shape. The comparisons
// are strict, so a point exactly on the surface is outside.
bool PhysicsWorld::Impl::ContainsPoint(int e, const btVector3& p) const {
  const Entry& en = entries[e];
  if (!en.shape) return false;
  btVector3 l = PartTransform(e).invXform(p);
  switch (en.shape->getShapeType()) {
    case BOX_SHAPE_PROXYTYPE: {
      btVector3 h = static_cast<const btBoxShape*>(en.shape.get())->getHalfExtentsWithMargin();
      return std::abs(l.x()) < h.x() && std::abs(l.y()) < h.y() && std::abs(l.z()) < h.z();
    }
    case SPHERE_SHAPE_PROXYTYPE:
      return l.length() < static_cast<const btSphereShape*>(en.shape.get())->getRadius();
    case CAPSULE_SHAPE_PROXYTYPE: {
      auto* cap = static_cast<const btCapsuleShape*>(en.shape.get());
      float hh = cap->getHalfHeight();
      // The nearest point on the capsule's axis. With radius 0.5 and half height 0.5, a point 0.9
      // up the axis is 0.4 from its end and so inside.
      btVector3 q(0, std::clamp(l.y(), -hh, hh), 0);
      return (l - q).length() < cap->getRadius();
    }
    default: return false;
  }
}

// ---------------------------------------------------------------- PhysicsWorld

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>()) {
  // The highlight's camera ray, unless the game installed its own; engines are replaced in
  // tests, so it looks up the current one on each call.
  if (!HighlightRayTrigger::rayCaster())
    HighlightRayTrigger::SetRayCaster([](glm::vec3 origin, glm::vec3 dir, float maxDistance) -> GameObject* {
      RaycastHit hit;
      return PhysicsWorld::Get().Raycast(origin, dir, hit, maxDistance) ? hit.gameObject() : nullptr;
    });
}
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
  if (a < 0 || a > 31 || b < 0 || b > 31) return;
  Impl& I = *impl_;
  uint32_t before = I.matrix[a];
  if (ignore) {
    I.matrix[a] &= ~(1u << b);
    I.matrix[b] &= ~(1u << a);
  } else {
    I.matrix[a] |= 1u << b;
    I.matrix[b] |= 1u << a;
  }
  // Both halves of the matrix are written together, so comparing one row is enough to see that
  // nothing changed.
  if (before == I.matrix[a]) return;
  I.ChangedEverywhere();
  // Refilter the pairs of both layers.
  for (size_t e = 0; e < I.entries.size(); ++e) {
    auto& en = I.entries[e];
    if (en.live && en.obj && (en.layer == a || en.layer == b)) {
      // Existing pairs were accepted under the old matrix. Taking the object out and adding it
      // again makes Bullet ask the filter afresh.
      I.world->removeCollisionObject(en.obj.get());
      I.AddToWorld(en.obj.get());
    }
  }
  for (size_t b2 = 0; b2 < I.bodies.size(); ++b2)
    if (I.bodies[b2].live && (I.bodies[b2].layer == a || I.bodies[b2].layer == b)) I.RebuildBody(int(b2));
}

bool PhysicsWorld::GetIgnoreLayerCollision(int a, int b) const {
  if (a < 0 || a > 31 || b < 0 || b > 31) return false;
  return !impl_->LayersCollide(a, b);
}

void PhysicsWorld::AddCollider(Collider& c) {
  if (c.entry_ >= 0 || !c.gameObject()) return;
  Impl& I = *impl_;
  int e = I.NewEntry();
  auto& en = I.entries[e];
  en.live = true;
  en.collider = Ref<Collider>(&c);
  en.cid = c.slotId();
  en.object = c.gameObject()->self();
  I.NoteRow(en.object, e, -1);
  c.entry_ = e;
  I.BuildEntry(e);
  // The last step's transform starts at the present one, so a new collider doesn't appear to have
  // moved.
  I.entries[e].stepXf = I.entries[e].xf;
  I.entries[e].movedLastStep = false;
}

void PhysicsWorld::RemoveCollider(Collider& c) {
  int e = c.entry_;
  if (e < 0) return;
  Impl& I = *impl_;
  c.entry_ = -1;
  I.DropBulletObject(e);
  auto& en = I.entries[e];
  I.ForgetRow(en.object, e, -1);
  en.live = false;
  en.collider.reset();
  en.object.reset();
  I.freeEntries.push_back(e);
  // Comes last because it may deliver events, and by then the row is released. It needs only cid,
  // which is left in place for it.
  I.Leave(e);
}

// Ends the pairs this collider is in. Trigger pairs yield an exit, delivered at once if the
// collider is being destroyed and queued in pendingExits otherwise; contact pairs are dropped
// without an event. The pairs are erased before Deliver runs, so they are no longer listed when it
// does.
void PhysicsWorld::Impl::Leave(int e) {
  SlotId id = entries[e].cid;
  std::vector<PhysicsEvent> now;
  bool dying = false;
  if (Collider* c = static_cast<Collider*>(detail::LookupComponent(id))) dying = c->IsDestroyed();
  auto ref = [](SlotId s) { return Ref<Collider>(static_cast<Collider*>(detail::LookupComponent(s))); };
  for (const PairKey& k : triggerPairs)
    if (k.a == id || k.b == id) (dying ? now : pendingExits).push_back({EventType::Exit, ref(k.a), ref(k.b)});
  std::erase_if(triggerPairs, [&](const PairKey& k) { return k.a == id || k.b == id; });
  std::erase_if(contactPairs, [&](const PairKey& k) { return k.a == id || k.b == id; });
  // A collider being torn down says goodbye now, while it can still be named.
  if (!now.empty()) Deliver(now);
}

void PhysicsWorld::AddBody(Rigidbody& rb) {
  GameObject* g = rb.gameObject();
  if (rb.body_ >= 0 || !g) return;
  Impl& I = *impl_;
  int b;
  if (!I.freeBodies.empty()) {
    b = I.freeBodies.back();
    I.freeBodies.pop_back();
  } else {
    b = int(I.bodies.size());
    I.bodies.emplace_back();
  }
  auto& bd = I.bodies[b];
  // A reused row still holds its former body's values, so it is cleared as a whole.
  bd = {};
  bd.live = true;
  bd.rb = Ref<Rigidbody>(&rb);
  bd.object = g->self();
  I.NoteRow(bd.object, -1, b);
  Engine::Get().world().StructureChanged();
  bd.layer = g->layer & 31;
  bd.mass = rb.mass;
  bd.gravity = rb.useGravity;
  bd.kinematic = rb.kinematic_;
  bd.pose = PoseOf(*g);
  rb.body_ = b;
  // No parts yet, so this only creates the Bullet body. The loop below adds the object's own
  // colliders to it, while colliders on children are rebuilt for their new owner.
  I.RebuildBody(b);
  // Colliders already registered under this object change carrier: rebuild them.
  for (Collider* c : g->GetComponentsInChildren<Collider>(true))
    if (c->entry_ >= 0) {
      I.DropBulletObject(c->entry_);
      I.BuildEntry(c->entry_);
    }
}

void PhysicsWorld::RemoveBody(Rigidbody& rb) {
  int b = rb.body_;
  if (b < 0) return;
  Impl& I = *impl_;
  auto& bd = I.bodies[b];
  if (bd.inWorld) I.world->removeRigidBody(bd.body.get());
  bd.inWorld = false;
  I.ChangedEverywhere();
  std::vector<int> parts = bd.parts;
  bd.parts.clear();
  // Must be cleared before the colliders are rebuilt, or BodyOf would find the old number and they
  // would join the body again.
  rb.body_ = -1;
  GameObject* g = rb.gameObject();
  // The parts are cut loose by hand, as DropBulletObject would rebuild the dying body once for
  // each of them.
  for (int e : parts) {
    I.entries[e].body = -1;
    I.entries[e].shape.reset();
  }
  bd.body.reset();
  bd.shape.reset();
  I.ForgetRow(bd.object, -1, b);
  Engine::Get().world().StructureChanged();
  bd.live = false;
  bd.rb.reset();
  I.freeBodies.push_back(b);
  if (g)
    for (Collider* c : g->GetComponentsInChildren<Collider>(true))
      if (c->entry_ >= 0) {
        I.DropBulletObject(c->entry_);
        I.BuildEntry(c->entry_);
      }
}

// Copies the component's settings and pose into the row, including kinematic, which SyncBody
// doesn't compare, and leaves the body at rest.
void PhysicsWorld::RefreshBody(Rigidbody& rb) {
  if (rb.body_ < 0) return;
  Impl& I = *impl_;
  auto& bd = I.bodies[rb.body_];
  if (GameObject* g = rb.gameObject()) bd.pose = PoseOf(*g);
  bd.kinematic = rb.kinematic_;
  bd.mass = rb.mass;
  bd.gravity = rb.useGravity;
  I.RebuildBody(rb.body_);
  if (bd.body) {
    bd.body->setLinearVelocity(btVector3(0, 0, 0));
    bd.body->setAngularVelocity(btVector3(0, 0, 0));
  }
}

glm::vec3 PhysicsWorld::BodyVelocity(const Rigidbody& rb, bool angular) const {
  if (rb.body_ < 0) return glm::vec3(0.0f);
  const auto& bd = impl_->bodies[rb.body_];
  // A kinematic body reports zero here, whatever velocity Bullet has worked out for it.
  if (bd.kinematic || !bd.body) return glm::vec3(0.0f);
  return ToGlm(angular ? bd.body->getAngularVelocity() : bd.body->getLinearVelocity());
}

void PhysicsWorld::SetBodyVelocity(Rigidbody& rb, const glm::vec3& v, bool angular) {
  if (rb.body_ < 0) return;
  auto& bd = impl_->bodies[rb.body_];
  if (bd.kinematic || !bd.body) return;
  if (angular) bd.body->setAngularVelocity(ToBt(v));
  else bd.body->setLinearVelocity(ToBt(v));
  // A sleeping body would keep the new velocity without moving.
  bd.body->activate(true);
  impl_->bodiesMayBeAwake = true;
}

bool PhysicsWorld::BodySleeping(const Rigidbody& rb) const {
  if (rb.body_ < 0) return false;
  const auto& bd = impl_->bodies[rb.body_];
  // A body that Bullet is merely about to put to sleep still counts as awake.
  return bd.body && bd.body->getActivationState() == ISLAND_SLEEPING;
}

void PhysicsWorld::WakeBody(Rigidbody& rb) {
  if (rb.body_ < 0) return;
  auto& bd = impl_->bodies[rb.body_];
  if (bd.body && !bd.kinematic) bd.body->activate(true);
  impl_->bodiesMayBeAwake = true;
}

// Marks or unmarks an object as a carrier and rebuilds the colliders below it, so that OwnerFor
// decides again. Parts of a body are passed over, since OwnerOf takes their owner from the body.
void PhysicsWorld::SetCarrier(GameObject& obj, bool on) {
  Impl& I = *impl_;
  bool has = std::find(I.carriers.begin(), I.carriers.end(), obj.id()) != I.carriers.end();
  if (has == on) return;
  if (on) I.carriers.push_back(obj.id());
  else std::erase(I.carriers, obj.id());
  for (Collider* c : obj.GetComponentsInChildren<Collider>(true))
    if (c->entry_ >= 0 && I.entries[size_t(c->entry_)].body < 0) {
      I.DropBulletObject(c->entry_);
      I.BuildEntry(c->entry_);
    }
}

Rigidbody* PhysicsWorld::BodyOnOwnObject(int entry) const {
  const Impl& I = *impl_;
  if (entry < 0 || size_t(entry) >= I.entries.size()) return nullptr;
  const Impl::Entry& en = I.entries[size_t(entry)];
  if (!en.live || en.body < 0) return nullptr;
  const Impl::Body& bd = I.bodies[size_t(en.body)];
  // Comparing the objects makes sure the body belongs to the collider's own object.
  return bd.live && bd.object == en.object ? bd.rb.get() : nullptr;
}

// Released rows stay in entries for reuse: 10 rows with 3 free are 7 colliders.
size_t PhysicsWorld::colliderCount() const { return impl_->entries.size() - impl_->freeEntries.size(); }
uint64_t PhysicsWorld::staticVersion() const { return impl_->staticVersion; }
// Syncs first, so moves not yet read are counted too. The number returned is what ChangedNear
// takes as since.
uint64_t PhysicsWorld::changeCount() {
  impl_->SyncIfNeeded();
  return impl_->changes;
}

bool PhysicsWorld::ChangedNear(uint64_t since, const glm::vec3& min, const glm::vec3& max) {
  impl_->SyncIfNeeded();
  return impl_->ChangedNear(since, ToBt(min), ToBt(max));
}

void PhysicsWorld::Input() { impl_->needSync = true; }
void PhysicsWorld::LateFrame() { impl_->needSync = true; }
void PhysicsWorld::FixedStep(float dt) {
  // The Impl keeps its own copy, which RebuildBody hands to bodies, so it is refreshed before each
  // step.
  impl_->gravity = gravity;
  impl_->Step(dt);
}

void PhysicsWorld::OnTeardown(GameObject& obj) {
  std::erase(impl_->carriers, obj.id());
  for (const auto& c : obj.components()) {
    // The order of components doesn't matter: a collider that goes first leaves its body's parts,
    // and a body that goes first has its remaining colliders rebuilt without it.
    if (auto* col = dynamic_cast<Collider*>(c.get())) RemoveCollider(*col);
    else if (auto* rb = dynamic_cast<Rigidbody*>(c.get())) RemoveBody(*rb);
  }
}

void PhysicsWorld::OnSceneUnloaded() {
  // Makes the next SyncAll read all live rows instead of only the changed roots. The pairs below
  // are forgotten without exit events.
  impl_->syncEvery = true;
  impl_->carriers.clear();
  impl_->pendingExits.clear();
  impl_->settled = false;
  impl_->triggerPairs.clear();
  impl_->triggerContacts.clear();
  impl_->contactPairs.clear();
}

// Lists the static colliders that belong to no carrier, the same ones that staticVersion counts
// changes for, so a caller can keep the list until that number moves.
std::vector<PhysicsWorld::StaticCollider> PhysicsWorld::StaticColliders() {
  Impl& I = *impl_;
  I.SyncIfNeeded();
  std::vector<StaticCollider> out;
  for (const auto& en : I.entries) {
    if (!en.live || en.role != Role::Static || !en.obj || en.carried) continue;
    StaticCollider s;
    glm::vec3 sc = glm::abs(en.pose.scale);
    s.shape = en.desc;
    // The centre keeps the sign of the scale while sizes don't: at an x scale of -2, a centre of 1
    // goes to -2 and a size of 1 becomes 2. Rotation is handed over separately.
    s.shape.center = en.desc.center * en.pose.scale;
    s.shape.size = glm::abs(en.desc.size) * sc;
    s.shape.radius = std::abs(en.desc.radius) * std::max({sc.x, sc.y, sc.z});
    s.shape.height = std::abs(en.desc.height) * sc.y;
    s.position = en.pose.pos;
    s.rotation = en.pose.rot;
    s.layer = en.layer;
    s.collider = en.collider;
    out.push_back(s);
  }
  return out;
}

}  // namespace eng
