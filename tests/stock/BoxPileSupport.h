#pragma once
// Where stock boxes stand: in the delivery area, and never inside each other.
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Engine.h"
#include "stock/BoxDataHolder.h"

// Two upright stock boxes (0.6 x 0.35 x 0.45 m) with these centres are inside each other by
// more than resting contact (5 mm).
inline bool Overlap(const glm::vec3& a, const glm::vec3& b) {
  const glm::vec3 d = glm::abs(a - b);
  constexpr float kContact = 5e-3f;
  return d.x < 0.6f - kContact && d.y < 0.35f - kContact && d.z < 0.45f - kContact;
}

// On the floor left of the entrance, inside the front wall, clear of the trash bin.
inline bool InDeliveryArea(const glm::vec3& p) {
  return p.x > -5.9f && p.x < -1.2f && p.z > 2.3f && p.z < 4.9f && p.y > 0.17f;
}

inline std::vector<BoxDataHolder*> LiveBoxes() {
  std::vector<BoxDataHolder*> out;
  for (BoxDataHolder* b : eng::E().FindObjectsOfType<BoxDataHolder>(false))
    if (!b->gameObject()->IsDestroyed()) out.push_back(b);
  return out;
}

// The first pair of live boxes inside each other, as "id / id"; empty when there is none.
inline std::string OverlappingPair() {
  const std::vector<BoxDataHolder*> boxes = LiveBoxes();
  for (size_t i = 0; i < boxes.size(); ++i)
    for (size_t j = i + 1; j < boxes.size(); ++j)
      if (Overlap(boxes[i]->gameObject()->position(), boxes[j]->gameObject()->position()))
        return boxes[i]->UniqueID + " / " + boxes[j]->UniqueID;
  return {};
}
