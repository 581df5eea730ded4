#include "stock/ObjectDrop.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "shop_state/SaveGameData.h"
#include "stock/BoxDataHolder.h"

void ObjectDrop::Bind() {
  boxHolder = gameObject()->GetComponent<BoxDataHolder>();
  rb = gameObject()->GetComponent<eng::Rigidbody>();
}

void ObjectDrop::Start() { Bind(); }

void ObjectDrop::OnEnable() { watchedFor_ = 0.0f; }

namespace {

// Straight down from the box, past anything of the box itself (its item models).
bool GroundBelow(eng::GameObject* box, float length, uint32_t mask) {
  eng::PhysicsWorld& physics = eng::PhysicsWorld::Get();
  glm::vec3 origin = box->position();
  for (int i = 0; i < 16 && length > 0.0f; ++i) {
    eng::RaycastHit hit;
    if (!physics.Raycast(origin, {0.0f, -1.0f, 0.0f}, hit, length, mask)) return false;
    eng::GameObject* hitObj = hit.gameObject();
    if (hitObj != box && !(hitObj && hitObj->IsChildOf(box))) return true;
    const float step = hit.distance + 1e-3f;
    origin.y -= step;
    length -= step;
  }
  return false;
}

bool InsideWorld(const glm::vec3& p) {
  return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z) && p.y > ObjectDrop::kOutOfWorldY;
}

}  // namespace

void ObjectDrop::Update() {
  if (!boxHolder || !rb) Bind();
  BoxDataHolder* box = boxHolder.get();
  if (!box) return;
  watchedFor_ += eng::E().time.deltaTime;
  eng::Rigidbody* body = rb.get();
  const glm::vec3 v = body ? body->velocity() : glm::vec3(0.0f);
  bool landed = GroundBelow(gameObject(), kRayLength, kGroundMask) || glm::dot(v, v) < kRestSpeedSq;
  if (!landed && watchedFor_ >= BoxDataHolder::kLandingTimeout) {
    landed = true;
    if (!InsideWorld(gameObject()->position())) {
      // Fallen through the floor: back to where deliveries arrive.
      SaveGameData* save = SaveGameData::SaveGameGlobal.get();
      std::vector<eng::GameObject*> points;
      if (save)
        for (const eng::ObjRef& r : save->slots)
          if (eng::GameObject* p = r.get()) points.push_back(p);
      const glm::vec3 to = points.empty() ? glm::vec3(0.0f, 1.0f, 0.0f)
                                          : points[size_t(eng::Random::Range(0, int(points.size())))]->position();
      eng::Log::Error("Box " + box->UniqueID + " fell out of the world; moved to a box spawn point");
      gameObject()->SetPosition(to);
      if (body) {
        body->SetVelocity(glm::vec3(0.0f));
        body->SetAngularVelocity(glm::vec3(0.0f));
      }
    }
  }
  if (!landed) return;
  grounded = true;
  box->Landed();
}
