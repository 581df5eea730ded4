#pragma once
// The floor inside the entrance where stock boxes are put down when they have no place of their
// own: new deliveries, restored boxes without a saved position, and boxes that were lost. Its
// object stands on the floor at the area's centre. Also the ground a box may lie on at all: a
// box below the floor or outside it is lost.
#include <glm/glm.hpp>

#include "engine/core/Engine.h"

class BoxDeliveryArea : public eng::Behaviour<BoxDeliveryArea> {
 public:
  static eng::Ref<BoxDeliveryArea> Current;

  glm::vec2 size{4.0f, 2.0f};  // world x and z, around the object
  // The ground's world x and z extent (the shop floor, the sidewalk and the street).
  glm::vec2 groundMin{-1e6f};
  glm::vec2 groundMax{1e6f};
  // How far under the floor a box's centre may be before it counts as fallen through, and how
  // far over it before it has left the shop upwards (no stack or throw reaches that).
  static constexpr float kBelowFloor = 0.3f;
  static constexpr float kAboveFloor = 100.0f;
  // The room's height over the area's floor: a pile at rest stays under it.
  float ceiling = kAboveFloor;
  // The shop's inside floor (world x and z). When the area is full, copies of it further into the
  // shop (towards lower z, away from the entrance) that lie inside this take the next boxes;
  // none when it is empty.
  glm::vec2 shopMin{0.0f};
  glm::vec2 shopMax{0.0f};

  // The area's spots for a box whose bounds measure `extent`, one layer, in search order:
  // box centres resting on the floor, `gap` apart.
  std::vector<glm::vec3> Spots(const glm::vec3& extent, float gap) const;
  // How many layers of boxes `boxHeight` tall stand under the ceiling (at least one).
  int Layers(float boxHeight) const;
  // The floor spots of each copy of the area further into the shop, nearest first.
  std::vector<std::vector<glm::vec3>> OverflowSpots(const glm::vec3& extent, float gap) const;
  bool Lost(const glm::vec3& p) const;

  void Awake() override;
};
