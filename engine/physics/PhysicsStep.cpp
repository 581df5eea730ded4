// The fixed step: sweeps of fast movers, the Bullet step, trigger and contact bookkeeping and the
// delivery of their events once Bullet is done.
#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Tween.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorldImpl.h"
#include "engine/physics/Rigidbody.h"

namespace eng {

namespace {

Ref<Collider> RefOf(SlotId id) { return Ref<Collider>(static_cast<Collider*>(detail::LookupComponent(id))); }

bool Tweened(const GameObject* g) {
  for (; g; g = g->parent().get())
    if (Tweens::Count(const_cast<GameObject*>(g)) > 0) return true;
  return false;
}

// Whether a stay said to this collider reaches a component that does something with it.
bool HearsStays(const Collider& c) {
  const GameObject* own = c.gameObject();
  const GameObject* none = nullptr;
  const Rigidbody* rb = c.attachedRigidbody();
  for (const GameObject* g : {own, rb ? rb->gameObject() : none})
    if (g)
      for (const auto& comp : g->components())
        if (comp->Overrides(Component::kHookTriggerStay)) return true;
  return false;
}

// The sides of a trigger pair (volume a, other b) that hear its stays: bit 0 a, bit 1 b.
uint8_t HeardSides(SlotId a, SlotId b) {
  const Collider* ca = RefOf(a).get();
  const Collider* cb = RefOf(b).get();
  return uint8_t((ca && HearsStays(*ca) ? 1 : 0) | (cb && HearsStays(*cb) ? 2 : 0));
}

}  // namespace

void PhysicsWorld::Impl::Step(float dt) {
  SyncAll();
  if (Settled()) {
    RepeatStays();
    needSync = true;
    return;
  }
  if (addsSinceOptimize > 256) OptimizeBroadphase();
  SortUnique(changedRows);  // nothing syncs from here to the collision detection
  std::vector<PairKey> touching;
  SweepMovers(touching);
  // Only a row changed since the last step or moved in it can have moved now.
  bool anyMovedLastStep = false;
  std::vector<int> rows = std::exchange(movedRows, {});
  rows.insert(rows.end(), changedRows.begin(), changedRows.end());
  SortUnique(rows);
  for (int e : rows) {
    Entry& en = entries[size_t(e)];
    if (!en.live || en.body >= 0) continue;
    en.movedLastStep = !(en.xf.getOrigin() == en.stepXf.getOrigin());
    if (en.movedLastStep) {
      anyMovedLastStep = true;
      movedRows.push_back(e);
    }
    en.stepXf = en.xf;
  }

  if (!(world->getGravity() == ToBt(gravity))) {
    // The world's setter reaches awake bodies only.
    world->setGravity(ToBt(gravity));
    for (Body& bd : bodies)
      if (bd.live && bd.body && !bd.kinematic && bd.gravity) bd.body->setGravity(ToBt(gravity));
  }
  // With every body asleep Bullet's step would only find contacts: it integrates, solves and
  // puts to sleep awake bodies alone. Then no manifold that responds is refreshed either, so
  // unless one came or went the contact pairs stay as they are.
  bool contactsAsBefore = false;
  if (AnyBodyAwake()) {
    world->stepSimulation(dt, 0, dt);
    bodiesMayBeAwake = true;
  } else {
    const uint64_t churn = manifoldChurn;
    DetectChangedPairs();
    contactsAsBefore = churn == manifoldChurn;
  }
  for (int e : changedRows) entries[size_t(e)].changedSinceStep = false;
  changedAtStep = std::exchange(changedRows, {});

  // Bodies write their motion back; colliders they carry on child objects follow.
  bool anyMoved = false;
  btVector3 movedMin(BT_LARGE_FLOAT, BT_LARGE_FLOAT, BT_LARGE_FLOAT), movedMax = -movedMin;
  for (auto& bd : bodies) {
    if (!bd.live || !bd.inWorld || bd.kinematic || !bd.body->isActive()) continue;
    GameObject* g = bd.object.get();
    if (!g) continue;
    const btTransform& xf = bd.body->getWorldTransform();
    btVector3 mn, mx;
    MovedBounds(*bd.body->getCollisionShape(), btTransform(ToBt(bd.pose.rot), ToBt(bd.pose.pos)), xf, mn, mx);
    movedMin.setMin(mn);
    movedMax.setMax(mx);
    g->SetPosition(ToGlm(xf.getOrigin()));
    g->SetRotation(ToGlm(xf.getRotation()));
    bd.pose = PoseOf(*g);
    for (int e : bd.parts) entries[e].pose = bd.pose;
    anyMoved = true;
  }
  if (anyMoved) Changed(movedMin, movedMax);
  if (anyMoved)
    for (size_t e = 0; e < entries.size(); ++e)
      if (entries[e].live && entries[e].body < 0 && !(entries[e].owner == entries[e].object.id())) SyncEntry(int(e));

  GatherTriggers(touching);
  SortUnique(touching);

  std::vector<PhysicsEvent> events = std::exchange(pendingExits, {});
  std::vector<PhysicsEvent> enters, stays;
  const std::vector<uint8_t> heard = HeardPairs();
  std::vector<uint8_t> heardNow(touching.size(), 0);  // a pair that stays keeps its answer
  size_t i = 0, j = 0;
  while (i < triggerPairs.size() || j < touching.size()) {
    if (j == touching.size() || (i < triggerPairs.size() && triggerPairs[i] < touching[j])) {
      events.push_back({EventType::Exit, RefOf(triggerPairs[i].a), RefOf(triggerPairs[i].b)});
      ++i;
    } else if (i == triggerPairs.size() || touching[j] < triggerPairs[i]) {
      enters.push_back({EventType::Enter, RefOf(touching[j].a), RefOf(touching[j].b)});
      heardNow[j] = HeardSides(touching[j].a, touching[j].b);
      ++j;
    } else {
      if (heard[i]) stays.push_back({EventType::Stay, RefOf(touching[j].a), RefOf(touching[j].b), heard[i]});
      heardNow[j] = heard[i];
      ++i;
      ++j;
    }
  }
  triggerPairs = std::move(touching);
  pairHeard = std::move(heardNow);
  events.insert(events.end(), enters.begin(), enters.end());
  events.insert(events.end(), stays.begin(), stays.end());
  if (!contactsAsBefore) GatherCollisions(events);
  // Only stays: no pair began or ended.
  settled = events.size() == stays.size() && !anyMovedLastStep;
  settled = settled && !AnyBodyAwake();
  settledAt = changes;
  Deliver(events);
  SayWakes();
  needSync = true;
}

void PhysicsWorld::Impl::SayWakes() {
  if (!bodiesMayBeAwake && !anyAwakeAtLastSay) return;  // asleep then and now
  std::vector<Ref<Rigidbody>> woke;
  anyAwakeAtLastSay = false;
  for (Body& bd : bodies) {
    if (!bd.live || !bd.body || !bd.inWorld) continue;
    const bool now = bd.body->isActive();
    if (now && !bd.awake) woke.push_back(bd.rb);
    bd.awake = now;
    anyAwakeAtLastSay |= now;
  }
  for (const Ref<Rigidbody>& r : woke)
    if (Rigidbody* rb = r.get(); rb && rb->onWake) {
      auto call = rb->onWake;  // it may replace itself
      call();
    }
}

// Bullet's collision detection with every body asleep, over the pairs it would not skip: those of
// a row built, moved or reshaped since the last step (see UnchangedPair), found within the bounds
// it had and has since (a pair it left is refreshed once more, and its contacts end). A shop full
// of resting boxes costs nothing while someone walks elsewhere.
void PhysicsWorld::Impl::DetectChangedPairs() {
  world->updateAabbs();
  world->computeOverlappingPairs();
  struct PairsOf : btBroadphaseAabbCallback {
    btBroadphaseProxy* self = nullptr;
    btOverlappingPairCache* cache = nullptr;
    std::vector<btBroadphasePair*> pairs;
    bool process(const btBroadphaseProxy* other) override {
      if (other != self)
        if (btBroadphasePair* p = cache->findPair(self, const_cast<btBroadphaseProxy*>(other))) pairs.push_back(p);
      return true;
    }
  } found;
  found.cache = world->getPairCache();
  for (int e : changedRows) {
    const Entry& en = entries[size_t(e)];
    if (!en.live || !en.obj || !en.obj->getBroadphaseHandle()) continue;
    found.self = en.obj->getBroadphaseHandle();
    broadphase->aabbTest(en.reachMin, en.reachMax, found);
  }
  SortUnique(found.pairs);
  btNearCallback near = dispatcher->getNearCallback();
  for (btBroadphasePair* p : found.pairs) near(*p, *dispatcher, world->getDispatchInfo());
}

// Nothing moved, woke or came or went since a settled step: Bullet would step sleeping bodies
// and find the same pairs, so the step is skipped and the pairs' stays are said again.
bool PhysicsWorld::Impl::Settled() const {
  return settled && changes == settledAt && pendingExits.empty() && world->getGravity() == ToBt(gravity) && !AnyBodyAwake();
}

// Kinematic bodies never sleep.
bool PhysicsWorld::Impl::AnyBodyAwake() const {
  if (!bodiesMayBeAwake) return false;
  for (const Body& bd : bodies)
    if (bd.live && bd.inWorld && bd.body->isActive()) return true;
  bodiesMayBeAwake = false;
  return false;
}

const std::vector<uint8_t>& PhysicsWorld::Impl::HeardPairs() {
  const uint64_t version = Engine::Get().world().structureVersion();
  if (pairHeard.size() != triggerPairs.size() || pairHeardAt != version) {
    pairHeard.assign(triggerPairs.size(), 0);
    for (size_t i = 0; i < triggerPairs.size(); ++i) pairHeard[i] = HeardSides(triggerPairs[i].a, triggerPairs[i].b);
    pairHeardAt = version;
  }
  return pairHeard;
}

void PhysicsWorld::Impl::RepeatStays() {
  const std::vector<uint8_t>& heard = HeardPairs();
  std::vector<PhysicsEvent> stays;
  for (size_t i = 0; i < triggerPairs.size(); ++i)
    if (heard[i]) stays.push_back({EventType::Stay, RefOf(triggerPairs[i].a), RefOf(triggerPairs[i].b), heard[i]});
  Deliver(stays);
}

void PhysicsWorld::Impl::SweepMovers(std::vector<PairKey>& touching) {
  struct AllHits : btCollisionWorld::ConvexResultCallback {
    const Impl* w;
    const btCollisionObject* self;
    bool moverIsTrigger;
    std::vector<std::pair<const btCollisionObject*, int>> hits;
    bool needsCollision(btBroadphaseProxy* proxy) const override {
      auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
      if (o == self || !w->Collides(self, o)) return false;
      return (w->RoleOf(o) == Role::Trigger) != moverIsTrigger;
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool) override {
      int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : 0;
      hits.emplace_back(r.m_hitCollisionObject, child);
      return 1.0f;  // keep going: every volume on the way counts
    }
  };
  // A row that did not change since the last step stands where it stood then.
  for (int row : changedRows) {
    Entry& en = entries[size_t(row)];
    if (!en.live || en.body >= 0 || !en.obj) continue;
    btVector3 a = en.stepXf.getOrigin(), b = en.xf.getOrigin();
    btScalar d = (b - a).length();
    if (d < 1e-6f) continue;
    btVector3 mn, mx;
    en.shape->getAabb(btTransform::getIdentity(), mn, mx);
    btVector3 half = (mx - mn) * 0.5f;
    // Short moves are caught by the overlap at the end of the step.
    if (d < 0.5f * std::min({half.x(), half.y(), half.z()})) continue;
    // A write to the transform of a resting object is a teleport; continued motion and tweens
    // are swept.
    if (!en.movedLastStep && !Tweened(en.object.get())) continue;
    if (!en.shape->isConvex()) continue;
    AllHits cb;
    cb.w = this;
    cb.self = en.obj.get();
    cb.moverIsTrigger = en.role == Role::Trigger;
    btTransform from(en.xf.getBasis(), a);
    world->convexSweepTest(static_cast<const btConvexShape*>(en.shape.get()), from, en.xf, cb, 0.0f);
    for (auto& [o, child] : cb.hits) {
      int oe = EntryOf(o, child);
      if (oe < 0) continue;
      if (cb.moverIsTrigger) touching.push_back({en.cid, entries[oe].cid});
      else touching.push_back({entries[oe].cid, en.cid});
    }
  }
}

void PhysicsWorld::Impl::GatherTriggers(std::vector<PairKey>& touching) {
  btManifoldArray manifolds;
  btOverlappingPairCache* cache = world->getPairCache();
  if (triggerRowsAt != rowsBuilt) {
    triggerRows.clear();
    for (size_t e = 0; e < entries.size(); ++e)
      if (entries[e].live && entries[e].role == Role::Trigger) triggerRows.push_back(int(e));
    triggerRowsAt = rowsBuilt;
  }
  // A pair whose two sides stayed as they were kept its manifold (see UnchangedPair): its answer
  // is the last one.
  auto still = [this](const btCollisionObject* o) {
    if (o->getUserIndex2() == 1) return !bodies[size_t(o->getUserIndex())].awake && !o->isActive();
    return !std::binary_search(changedAtStep.begin(), changedAtStep.end(), o->getUserIndex());
  };
  auto onlyRow = [this](const btCollisionObject* o) {
    if (o->getUserIndex2() == 0) return o->getUserIndex();
    const Body& bd = bodies[size_t(o->getUserIndex())];
    return bd.parts.size() == 1 ? bd.parts[0] : -1;
  };
  std::vector<PairKey> contacts;
  for (int row : triggerRows) {
    Entry& en = entries[size_t(row)];
    if (!en.live || en.role != Role::Trigger || !en.obj) continue;
    auto* ghost = static_cast<btPairCachingGhostObject*>(en.obj.get());
    const bool ghostStill = still(ghost);
    btBroadphasePairArray& pairs = ghost->getOverlappingPairCache()->getOverlappingPairArray();
    for (int i = 0; i < pairs.size(); ++i) {
      const auto* o0 = static_cast<const btCollisionObject*>(pairs[i].m_pProxy0->m_clientObject);
      const auto* o1 = static_cast<const btCollisionObject*>(pairs[i].m_pProxy1->m_clientObject);
      const btCollisionObject* partner = o0 == ghost ? o1 : o0;
      if (int pe = ghostStill && still(partner) ? onlyRow(partner) : -1; pe >= 0) {
        const PairKey k{en.cid, entries[size_t(pe)].cid};
        if (std::binary_search(triggerContacts.begin(), triggerContacts.end(), k)) contacts.push_back(k);
        continue;
      }
      btBroadphasePair* wp = cache->findPair(pairs[i].m_pProxy0, pairs[i].m_pProxy1);
      if (!wp || !wp->m_algorithm) continue;
      manifolds.resize(0);
      wp->m_algorithm->getAllContactManifolds(manifolds);
      for (int m = 0; m < manifolds.size(); ++m) {
        btPersistentManifold* man = manifolds[m];
        bool ghostIs0 = man->getBody0() == ghost;
        const btCollisionObject* other = ghostIs0 ? man->getBody1() : man->getBody0();
        bool touches = false;
        int child = 0;
        for (int p = 0; p < man->getNumContacts() && !touches; ++p) {
          const btManifoldPoint& pt = man->getContactPoint(p);
          touches = pt.getDistance() < 0.0f;
          child = ghostIs0 ? pt.m_index1 : pt.m_index0;
        }
        if (!touches) continue;
        int oe = EntryOf(other, child);
        if (oe >= 0) contacts.push_back({en.cid, entries[oe].cid});
        break;
      }
    }
  }
  SortUnique(contacts);
  touching.insert(touching.end(), contacts.begin(), contacts.end());
  triggerContacts = std::move(contacts);
}

void PhysicsWorld::Impl::GatherCollisions(std::vector<PhysicsEvent>& events) {
  std::vector<PairKey> now;
  int n = dispatcher->getNumManifolds();
  for (int i = 0; i < n; ++i) {
    btPersistentManifold* m = dispatcher->getManifoldByIndexInternal(i);
    if (m->getNumContacts() == 0) continue;
    const btCollisionObject* o0 = m->getBody0();
    const btCollisionObject* o1 = m->getBody1();
    if (!o0->hasContactResponse() || !o1->hasContactResponse()) continue;
    if (RoleOf(o0) != Role::Dynamic && RoleOf(o1) != Role::Dynamic) continue;
    float minDist = 1e30f;
    for (int p = 0; p < m->getNumContacts(); ++p) minDist = std::min(minDist, float(m->getContactPoint(p).getDistance()));
    int e0 = EntryOf(o0, m->getContactPoint(0).m_index0);
    int e1 = EntryOf(o1, m->getContactPoint(0).m_index1);
    if (e0 < 0 || e1 < 0) continue;
    PairKey k{entries[e0].cid, entries[e1].cid};
    if (PairKey{k.b, k.a} < k) std::swap(k.a, k.b);
    bool was = std::binary_search(contactPairs.begin(), contactPairs.end(), k);
    // Contacts begin on touching and last while Bullet keeps the contact.
    if (was || minDist <= 0.005f) now.push_back(k);
  }
  SortUnique(now);
  for (const PairKey& k : now)
    if (!std::binary_search(contactPairs.begin(), contactPairs.end(), k))
      events.push_back({EventType::Collision, RefOf(k.a), RefOf(k.b)});
  contactPairs = std::move(now);
}

void PhysicsWorld::Impl::Deliver(const std::vector<PhysicsEvent>& events) {
  for (const PhysicsEvent& ev : events) {
    Collider* a = ev.a.get();
    Collider* b = ev.b.get();
    if (!a || !b) continue;
    // Stays come only for pairs that someone hears, and only to that side (see HeardPairs).
    if (ev.said & 1) Send(*a, *b, ev.type);
    a = ev.a.get();
    b = ev.b.get();
    if (!a || !b) continue;
    if (ev.said & 2) Send(*b, *a, ev.type);
  }
}

void PhysicsWorld::Impl::Send(Collider& self, Collider& other, EventType type) {
  Ref<Collider> otherRef(&other);
  ObjRef targets[2] = {self.object(), {}};
  if (Rigidbody* rb = self.attachedRigidbody(); rb && !(rb->object() == self.object())) targets[1] = rb->object();
  for (const ObjRef& t : targets) {
    GameObject* g = t.get();
    if (!g || g->IsDestroyed() || !g->activeInHierarchy()) continue;
    std::vector<Ref<Component>> comps;
    for (const auto& c : g->components())
      if (type != EventType::Stay || c->Overrides(Component::kHookTriggerStay)) comps.emplace_back(c.get());
    for (const auto& r : comps) {
      Component* c = r.get();
      if (!c || c->IsDestroyed()) continue;
      Collider* o = otherRef.get();
      // Only the goodbye is said about a collider whose object is being destroyed.
      if (!o || (type != EventType::Exit && o->IsDestroyed())) return;
      switch (type) {
        case EventType::Enter: c->OnTriggerEnter(*o); break;
        case EventType::Stay: c->OnTriggerStay(*o); break;
        case EventType::Exit: c->OnTriggerExit(*o); break;
        case EventType::Collision: c->OnCollisionEnter(*o); break;
      }
      if (!t.get() || t->IsDestroyed()) break;
    }
  }
}

}  // namespace eng
