#pragma once
// Shared by the build-mode tests: a furniture box delivered and unpacked as the player does, the
// ghost aimed at a floor cell, and the ghost's state read back.
#include <string>

#include <gtest/gtest.h>

#include "OrderTestSupport.h"
#include "StockTestSupport.h"
#include "shop_state/SaveGameData.h"
#include "stock/BigBoxDataHolder.h"
#include "stock/RaycastGhost.h"
#include "stock/ShelfDataHolder.h"

namespace build {

// The hit point's height carries the ray's rounding.
inline ::testing::AssertionResult At(const glm::vec3& a, const glm::vec3& b) {
  if (glm::distance(a, b) < 1e-4f) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "(" << a.x << ", " << a.y << ", " << a.z << ") is not (" << b.x << ", "
                                       << b.y << ", " << b.z << ")";
}

inline BigBoxDataHolder* Deliver(Harness& h, const std::string& type) {
  eng::GameObject* box = Spawner().SpawnCustomBigBox(eng::E().FindTemplate("FurnitureBox " + type));
  h.Frames(2);
  return box ? box->GetComponent<BigBoxDataHolder>() : nullptr;
}

// Walks up to the box, aims at it and taps Unpack.
inline bool Unpack(Harness& h, BigBoxDataHolder& box) {
  const glm::vec3 at = box.gameObject()->position();
  h.Teleport({at.x - 2.0f, 0.0f, at.z});
  h.Frames(1);
  if (!h.AimAt(at + glm::vec3(0.0f, 0.3f, 0.0f))) return false;
  h.Frames(1);
  return h.Press("UnpackButton");
}

inline RaycastGhost* Ghost() {
  eng::GameObject* g = Hub().raycastGhost.get();
  return g && !g->IsDestroyed() ? g->GetComponent<RaycastGhost>() : nullptr;
}

inline bool PlaceShown() { return Hub().ghostPlace && Hub().ghostPlace->activeInHierarchy(); }

// Aims at a floor point and lets the ghost arrive there with its collider on.
inline void AimFloor(Harness& h, const glm::vec3& point) {
  h.AimAt(point);
  h.Wait(0.35f);
}

// Aims at the sky: a frame with no hit.
inline void AimAtNothing(Harness& h) {
  h.AimAt(h.PlayerCamera()->position() + glm::vec3(0.0f, 50.0f, 0.1f));
  h.Frames(2);
}

inline bool Listed(const std::vector<std::string>& list, const std::string& id) {
  return std::find(list.begin(), list.end(), id) != list.end();
}

inline std::vector<std::string> SavedList(const std::string& key) {
  return eng::SaveStore::LoadOr<std::vector<std::string>>(key, {});
}

inline ShelfDataHolder* Unit(const std::string& id) {
  for (ShelfDataHolder* u : eng::E().FindObjectsOfType<ShelfDataHolder>(false))
    if (u->UniqueID == id && !u->gameObject()->IsDestroyed()) return u;
  return nullptr;
}

}  // namespace build
