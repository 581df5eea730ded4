#pragma once
// Where a stock box can be put down without landing inside another: the first free spot of the
// delivery area, layer by layer (a layer is stacked only once the one below is full), or, in a
// scene without an area, above the box spawn points. Boxes are compared by the world bounds of
// their own collider.
#include <optional>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Engine.h"

class BoxPlacement {
 public:
  struct Bounds {
    glm::vec3 min{0.0f};
    glm::vec3 max{0.0f};
    // Shapes that only touch (to within 5 mm) do not overlap.
    bool Overlaps(const Bounds& o) const;
  };

  // Horizontal space between neighbouring spots; layers are stacked with a tenth of it.
  static constexpr float kGap = 0.1f;

  // The bounds of `box` (a box or the stock-box template) if its centre stood at `at`, turned by `rot`.
  static Bounds At(const eng::GameObject& box, const glm::vec3& at, const glm::quat& rot);
  // The bounds of every box lying in the scene other than `except`; boxes in the hands, being
  // disposed of or lost are in nobody's way.
  static std::vector<Bounds> LyingBoxes(const eng::GameObject* except);
  // The first spot where `box` at `rot` overlaps none of `taken`.
  static glm::vec3 FreeSpot(const eng::GameObject& box, const glm::quat& rot, const std::vector<Bounds>& taken,
                            const std::vector<eng::ObjRef>& spawnPoints);
  // Where each restored box goes: its saved position when that is on the ground and clear of the
  // boxes placed before it, else a free spot. The template's rotation holds for all.
  static std::vector<glm::vec3> RestorePositions(const eng::GameObject& tmpl,
                                                 const std::vector<std::optional<glm::vec3>>& saved,
                                                 const std::vector<eng::ObjRef>& spawnPoints);
  // Fallen through the floor, off the ground, far above it, or at no real place.
  static bool Lost(const glm::vec3& p);
};
