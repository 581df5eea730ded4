/*
 * Lays out where boxes may stand around this object and tells when one has left the ground. A
 * caller takes the floor grid from Spots, stacks it up to Layers high, and turns to the shifted
 * grids of OverflowSpots once that is full.
 */
#include "stock/BoxDeliveryArea.h"

#include <algorithm>
#include <cmath>

eng::Ref<BoxDeliveryArea> BoxDeliveryArea::Current;

void BoxDeliveryArea::Awake() {
  if (!Current || Current->IsDestroyed()) Current = ref();
}

// With size.x 4, extent.x 0.5 and gap 0.1 a cell is 0.6 wide, so six columns fit, centred from
// -1.5 to +1.5.
std::vector<glm::vec3> BoxDeliveryArea::Spots(const glm::vec3& extent, float gap) const {
  const glm::vec3 c = gameObject()->position();
  const float cellX = std::max(extent.x + gap, 0.05f);
  const float cellZ = std::max(extent.z + gap, 0.05f);
  // A size of a whole number of cells holds them all, rounding aside.
  const int columns = std::max(1, int(std::floor(size.x / cellX + 1e-3f)));
  const int rows = std::max(1, int(std::floor(size.y / cellZ + 1e-3f)));
  std::vector<glm::vec3> out;
  out.reserve(size_t(columns * rows));
  // Front row (highest z, by the entrance) first, so the pile grows into the shop.
  for (int r = 0; r < rows; ++r)
    for (int col = 0; col < columns; ++col)
      out.push_back({c.x + (float(col) - float(columns - 1) * 0.5f) * cellX, c.y + extent.y * 0.5f + gap * 0.1f,
                     c.z + (float(rows - 1) * 0.5f - float(r)) * cellZ});
  return out;
}

int BoxDeliveryArea::Layers(float boxHeight) const {
  // A ceiling left at its default sets no real limit; the negated tests also catch NaN.
  if (!(boxHeight > 0.0f) || !(ceiling < kAboveFloor)) return 1 << 20;
  return std::max(1, int(std::floor(ceiling / boxHeight + 1e-3f)));
}

std::vector<std::vector<glm::vec3>> BoxDeliveryArea::OverflowSpots(const glm::vec3& extent, float gap) const {
  std::vector<std::vector<glm::vec3>> out;
  const glm::vec3 c = gameObject()->position();
  if (!(size.y > 0.0f) || shopMin.x >= shopMax.x || shopMin.y >= shopMax.y) return out;
  if (c.x - size.x * 0.5f < shopMin.x || c.x + size.x * 0.5f > shopMax.x) return out;
  const std::vector<glm::vec3> first = Spots(extent, gap);
  // Copy k must end inside shopMin: with the centre at z 0, depth 2 and shopMin.y -6, copies 1 and
  // 2 fit.
  for (int k = 1; c.z - size.y * (float(k) + 0.5f) >= shopMin.y && k < 1000; ++k) {
    if (c.z - size.y * (float(k) - 0.5f) > shopMax.y) continue;
    std::vector<glm::vec3> copy = first;
    for (glm::vec3& p : copy) p.z -= size.y * float(k);
    out.push_back(std::move(copy));
  }
  return out;
}

bool BoxDeliveryArea::Lost(const glm::vec3& p) const {
  // NaN fails every comparison below and would pass as on the ground.
  if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) return true;
  const float floor = gameObject()->position().y;
  return p.y < floor - kBelowFloor || p.y > floor + kAboveFloor || p.x < groundMin.x || p.x > groundMax.x ||
         p.z < groundMin.y || p.z > groundMax.y;
}
