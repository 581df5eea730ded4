#pragma once
// The inside of PhysicsWorld: its Bullet world and the tables that tie Bullet objects to
// colliders and bodies. Bullet objects carry table indices (user index), never pointers to
// components; table rows hold handles.
#include <algorithm>
#include <array>
#include <memory>
#include <unordered_map>
#include <vector>

#include <btBulletDynamicsCommon.h>
#include <BulletCollision/CollisionDispatch/btGhostObject.h>

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastHit.h"

namespace eng {

// A world pose read straight from the local fields (no shear).
struct WorldPose {
  glm::vec3 pos{0.0f};
  glm::quat rot{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 scale{1.0f};
  bool operator==(const WorldPose&) const = default;
};
WorldPose PoseOf(const GameObject& g);

inline btVector3 ToBt(const glm::vec3& v) { return {v.x, v.y, v.z}; }
inline glm::vec3 ToGlm(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion ToBt(const glm::quat& q) { return {q.x, q.y, q.z, q.w}; }
inline glm::quat ToGlm(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }

// The bounds a shape covers at either of two transforms (where a move took it from and to).
inline void MovedBounds(const btCollisionShape& s, const btTransform& from, const btTransform& to, btVector3& mn, btVector3& mx) {
  btVector3 mn1, mx1;
  s.getAabb(from, mn, mx);
  s.getAabb(to, mn1, mx1);
  mn.setMin(mn1);
  mx.setMax(mx1);
}

template <class T>
void SortUnique(std::vector<T>& v) {
  std::sort(v.begin(), v.end());
  v.erase(std::unique(v.begin(), v.end()), v.end());
}

enum class Role { Static, Trigger, Character, Dynamic, Kinematic };

enum class EventType { Exit, Enter, Stay, Collision };
struct PhysicsEvent {
  EventType type;
  Ref<Collider> a, b;  // for triggers, a is the trigger volume
  uint8_t said = 3;    // to a (bit 0) and to b (bit 1); a stay goes only to the sides that hear stays
};

struct PairKey {
  SlotId a, b;
  bool operator==(const PairKey&) const = default;
  bool operator<(const PairKey& o) const {
    auto k = [](const PairKey& p) { return std::array<uint32_t, 4>{p.a.index, p.a.gen, p.b.index, p.b.gen}; };
    return k(*this) < k(o);
  }
};

struct PhysicsWorld::Impl {
  struct Entry {
    bool live = false;
    Ref<Collider> collider;
    SlotId cid;
    ObjRef object;
    SlotId owner;  // the object of the body, capsule or agent that carries it, else its own
    bool carried = false;  // owner found: not a fixture
    Role role = Role::Static;
    ColliderShape desc;
    glm::vec3 scale{1.0f};
    int layer = 0;
    int body = -1;  // row in bodies when part of a rigid body
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btCollisionObject> obj;  // null for body parts
    WorldPose pose;                          // of the object at the last read
    btTransform xf = btTransform::getIdentity();      // of the shape at the last read
    btTransform stepXf = btTransform::getIdentity();  // at the last fixed step
    bool movedLastStep = false;
    bool changedSinceStep = true;  // built, moved or reshaped since the last fixed step
    btVector3 reachMin, reachMax;  // while changed: its bounds then and since, where its pairs are
  };
  struct Body {
    bool live = false;
    Ref<Rigidbody> rb;
    ObjRef object;
    int layer = 0;
    float mass = 1.0f;
    bool gravity = true;
    bool kinematic = false;
    bool inWorld = false;
    std::unique_ptr<btCompoundShape> shape;  // null when the body's one collider is its shape
    std::unique_ptr<btRigidBody> body;
    std::vector<int> parts;  // entry rows, in compound child order
    WorldPose pose;          // of the object as last written or read
    bool awake = false;      // as of the end of the last step
  };

  Impl();
  ~Impl();

  // Registration.
  int NewEntry();
  void BuildEntry(int e);         // (re)creates the Bullet side of a live row
  void DropBulletObject(int e);   // takes a standalone object out of the world
  void RebuildBody(int b);
  int BodyOf(const GameObject& g) const;
  void Leave(int e);              // pairs of a row that goes: exits queued or delivered
  void WakeAround(const btVector3& mn, const btVector3& mx);
  void WakeLeaningOn(const btCollisionObject* o);
  void AddToWorld(btCollisionObject* o);
  void Changed(const btVector3& mn, const btVector3& mx);  // counts a change within these bounds
  void ChangedEverywhere();
  bool ChangedNear(uint64_t since, const btVector3& mn, const btVector3& mx) const;
  void OptimizeBroadphase();

  // Transforms. A sync reads what changed since the last one (the world's changed objects and
  // their subtrees); the first after a scene load reads every row.
  void SyncIfNeeded();
  void SyncAll();
  void SyncEvery();
  void SyncChanged(const std::vector<GameObject*>& roots);
  void NoteRow(ObjRef object, int entry, int body);  // row tables by object, for the sync
  void ForgetRow(ObjRef object, int entry, int body);
  bool SyncEntry(int e);  // true when the row's shape moved
  void SyncBody(int b);
  btTransform ShapeTransform(const Entry& en) const;
  btTransform PartTransform(int e) const;  // world transform of a row's shape, part or not

  // Lookups from Bullet objects.
  Role RoleOf(const btCollisionObject* o) const;
  int LayerOf(const btCollisionObject* o) const;
  SlotId OwnerOf(const btCollisionObject* o) const;
  int EntryOf(const btCollisionObject* o, int child) const;
  bool Collides(const btCollisionObject* a, const btCollisionObject* b) const;
  bool LayersCollide(int a, int b) const { return (matrix[a & 31] >> (b & 31)) & 1u; }
  bool ContainsPoint(int e, const btVector3& p) const;

  // The step.
  void Step(float dt);
  void DetectChangedPairs();
  bool Settled() const;
  bool AnyBodyAwake() const;
  void RepeatStays();
  void SayWakes();
  void SweepMovers(std::vector<PairKey>& touching);
  void GatherTriggers(std::vector<PairKey>& touching);
  void GatherCollisions(std::vector<PhysicsEvent>& events);
  void Deliver(const std::vector<PhysicsEvent>& events);
  bool Unchanged(const btCollisionObject* o) const;
  bool UnchangedPair(const btCollisionObject* a, const btCollisionObject* b) const;
  void Send(Collider& self, Collider& other, EventType type);

  std::unique_ptr<btDefaultCollisionConfiguration> config;
  std::unique_ptr<btCollisionDispatcher> dispatcher;
  std::unique_ptr<btDbvtBroadphase> broadphase;
  std::unique_ptr<btSequentialImpulseConstraintSolver> solver;
  std::unique_ptr<btDiscreteDynamicsWorld> world;
  std::unique_ptr<btGhostPairCallback> ghostCallback;
  std::unique_ptr<btOverlapFilterCallback> filter;

  std::vector<Entry> entries;
  std::vector<int> freeEntries;
  std::vector<Body> bodies;
  std::vector<int> freeBodies;
  std::array<uint32_t, 32> matrix;
  std::vector<SlotId> carriers;  // objects marked by SetCarrier

  std::vector<PairKey> triggerPairs;    // sorted; (trigger, other)
  // Per trigger pair: which sides' stays reach a component that hears stays (bit 0: said to the
  // volume, bit 1: to the other), as of the world's structure version (most pairs, a pile of
  // boxes in a delivery area, reach none).
  std::vector<uint8_t> pairHeard;
  uint64_t pairHeardAt = 0;
  const std::vector<uint8_t>& HeardPairs();
  std::vector<PairKey> contactPairs;    // sorted; (lower id, higher id)
  std::vector<PhysicsEvent> pendingExits;
  std::vector<int> changedRows;  // rows whose changedSinceStep was set (may repeat until a step sorts it)
  std::vector<int> movedRows;    // rows with movedLastStep set
  std::vector<int> changedAtStep;  // sorted: the rows changed since the step before this one
  std::vector<PairKey> triggerContacts;  // sorted: the volumes' pairs their manifolds said touch
  std::vector<int> triggerRows;  // rows that were volumes when built, as of rowsBuilt
  uint64_t rowsBuilt = 0, triggerRowsAt = ~uint64_t(0);
  // Bullet wakes bodies only inside its step; anything else that may wake one sets this.
  mutable bool bodiesMayBeAwake = true;
  bool anyAwakeAtLastSay = true;
  bool needSync = true;
  bool syncEvery = true;  // the next sync reads every row
  struct ObjectRows {
    std::vector<int> entries;
    int body = -1;
  };
  std::unordered_map<uint64_t, ObjectRows> rowsByObject;
  int addsSinceOptimize = 0;  // bulk additions leave the bounds trees unbalanced
  uint64_t staticVersion = 1;
  uint64_t changes = 0;  // see changeCount()
  struct Change {
    uint64_t id;
    btVector3 mn, mx;
  };
  std::vector<Change> changeLog;  // the latest changes, oldest first
  // The last step changed no pair, moved nothing and left every body asleep, as of `changes`
  // at its end: while that holds a step would find the same pairs again.
  bool settled = false;
  uint64_t settledAt = 0;
  uint64_t manifoldChurn = 0;  // contact manifolds made or released
  glm::vec3 gravity{0.0f, -9.81f, 0.0f};
  // The latest rays and their answers: the same ray with nothing changed within its bounds since
  // meets the same collider (a standing player's look-ray, each frame).
  struct KeptRay {
    glm::vec3 origin{0.0f}, direction{0.0f};
    float maxDistance = -1.0f;
    uint32_t mask = 0;
    uint64_t at = 0;  // `changes` then
    bool hit = false;
    RaycastHit result;
  };
  std::array<KeptRay, 4> keptRays;
  size_t nextKeptRay = 0;
};

}  // namespace eng
