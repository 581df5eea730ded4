#include "stock/BoxPlacement.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/BoxCollider.h"
#include "stock/BoxDataHolder.h"
#include "stock/BoxDeliveryArea.h"

namespace {

// Below this height a box has fallen out of a scene that has no delivery area.
constexpr float kOutOfWorldY = -20.0f;

bool Clear(const BoxPlacement::Bounds& b, const std::vector<BoxPlacement::Bounds>& taken) {
  return std::none_of(taken.begin(), taken.end(), [&](const BoxPlacement::Bounds& t) { return b.Overlaps(t); });
}

}  // namespace

bool BoxPlacement::Bounds::Overlaps(const Bounds& o) const {
  // Boxes resting on or against each other sink a few millimetres in: that is contact.
  constexpr float kTouch = 5e-3f;
  for (int i = 0; i < 3; ++i)
    if (min[i] >= o.max[i] - kTouch || max[i] <= o.min[i] + kTouch) return false;
  return true;
}

BoxPlacement::Bounds BoxPlacement::At(const eng::GameObject& box, const glm::vec3& at, const glm::quat& rot) {
  const eng::BoxCollider* c = box.GetComponent<eng::BoxCollider>();
  if (!c) return {at, at};
  const glm::vec3 scale = glm::abs(box.lossyScale());
  const glm::vec3 half = c->size * scale * 0.5f;
  const glm::mat3 r = glm::mat3_cast(rot);
  glm::vec3 extent{0.0f};
  for (int col = 0; col < 3; ++col) extent += glm::abs(r[col]) * half[col];
  const glm::vec3 centre = at + rot * (c->center * scale);
  return {centre - extent, centre + extent};
}

std::vector<BoxPlacement::Bounds> BoxPlacement::LyingBoxes(const eng::GameObject* except) {
  std::vector<Bounds> out;
  for (BoxDataHolder* b : eng::E().FindObjectsOfType<BoxDataHolder>(false)) {
    const eng::GameObject* obj = b->gameObject();
    if (obj == except || obj->IsDestroyed() || b->disposing) continue;
    const eng::BoxCollider* c = obj->GetComponent<eng::BoxCollider>();
    if (c && !c->enabled()) continue;  // in the hands
    if (Lost(obj->position())) continue;  // about to be put back itself
    out.push_back(At(*obj, obj->position(), obj->rotation()));
  }
  return out;
}

glm::vec3 BoxPlacement::FreeSpot(const eng::GameObject& box, const glm::quat& rot, const std::vector<Bounds>& taken,
                                 const std::vector<eng::ObjRef>& spawnPoints) {
  const Bounds shape = At(box, glm::vec3(0.0f), rot);
  const glm::vec3 extent = shape.max - shape.min;
  std::vector<glm::vec3> base;
  if (BoxDeliveryArea* area = BoxDeliveryArea::Current.get(); area && !area->IsDestroyed()) {
    base = area->Spots(extent, kGap);
  } else {
    for (const eng::ObjRef& r : spawnPoints)
      if (const eng::GameObject* p = r.get(); p && !p->IsDestroyed()) base.push_back(p->position());
  }
  if (base.empty()) return box.position();
  float top = base[0].y;
  for (const Bounds& t : taken) top = std::max(top, t.max.y);
  const float step = extent.y + kGap * 0.1f;
  // Above everything taken every spot is free, so the search ends there at the latest.
  for (int layer = 0;; ++layer) {
    for (const glm::vec3& s : base) {
      const glm::vec3 p = s + glm::vec3(0.0f, step * float(layer), 0.0f);
      if (Clear(At(box, p, rot), taken) || p.y + shape.min.y > top) return p;
    }
  }
}

std::vector<glm::vec3> BoxPlacement::RestorePositions(const eng::GameObject& tmpl,
                                                      const std::vector<std::optional<glm::vec3>>& saved,
                                                      const std::vector<eng::ObjRef>& spawnPoints) {
  const glm::quat rot = tmpl.localRotation;
  std::vector<Bounds> taken = LyingBoxes(nullptr);
  std::vector<glm::vec3> out(saved.size());
  std::vector<size_t> homeless;
  for (size_t i = 0; i < saved.size(); ++i) {
    const Bounds b = saved[i] ? At(tmpl, *saved[i], rot) : Bounds{};
    if (saved[i] && !Lost(*saved[i]) && Clear(b, taken)) {
      out[i] = *saved[i];
      taken.push_back(b);
    } else {
      homeless.push_back(i);
    }
  }
  for (size_t i : homeless) {
    out[i] = FreeSpot(tmpl, rot, taken, spawnPoints);
    taken.push_back(At(tmpl, out[i], rot));
  }
  return out;
}

bool BoxPlacement::Lost(const glm::vec3& p) {
  if (BoxDeliveryArea* area = BoxDeliveryArea::Current.get(); area && !area->IsDestroyed()) return area->Lost(p);
  return !std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z) || p.y < kOutOfWorldY;
}
