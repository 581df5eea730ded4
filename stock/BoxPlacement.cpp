/*
 * Searches for a place where a box's world bounds clear all the bounds already taken.
 * RestorePositions first keeps the usable saved positions, then sends the rest through FreeSpot,
 * adding each result to the taken list before the next search. FreeSpot climbs the delivery grid
 * layer by layer, moves on to the overflow copies, and as a last resort stacks past the ceiling.
 * Callers supply the taken list, usually built from LyingBoxes, and it must leave out the box
 * being placed.
 */
#include "stock/BoxPlacement.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "stock/BigBoxDataHolder.h"
#include "stock/BoxDataHolder.h"
#include "stock/BoxDeliveryArea.h"

namespace {

// Below this height a box has fallen out of a scene that has no delivery area.
constexpr float kOutOfWorldY = -20.0f;

bool Clear(const BoxPlacement::Bounds& b, const std::vector<BoxPlacement::Bounds>& taken) {
  return std::none_of(taken.begin(), taken.end(), [&](const BoxPlacement::Bounds& t) { return b.Overlaps(t); });
}

// The world bounds of a fixture collider.
BoxPlacement::Bounds BoundsOf(const eng::PhysicsWorld::StaticCollider& c) {
  // The radius serves all three axes for a sphere. A capsule stretches y only, and one shorter
  // than its own diameter stays a sphere.
  glm::vec3 half{c.shape.radius};
  if (c.shape.kind == eng::ColliderShape::Kind::Box) half = c.shape.size * 0.5f;
  if (c.shape.kind == eng::ColliderShape::Kind::Capsule) half.y = std::max(half.y, c.shape.height * 0.5f);
  const glm::mat3 r = glm::mat3_cast(c.rotation);
  glm::vec3 extent{0.0f};
  // Summing the absolute rotated half axes gives the upright box around a turned one. Half sizes 1
  // and 0.5 turned 45 degrees about y reach 0.71 + 0.35 = 1.06 along x.
  for (int col = 0; col < 3; ++col) extent += glm::abs(r[col]) * half[col];
  const glm::vec3 centre = c.position + c.rotation * c.shape.center;
  return {centre - extent, centre + extent};
}

// What stands on the shop's floor besides stock boxes: walls, placed fixtures, furniture boxes.
std::vector<BoxPlacement::Bounds> Fixtures() {
  std::vector<BoxPlacement::Bounds> out;
  for (const eng::PhysicsWorld::StaticCollider& c : eng::PhysicsWorld::Get().StaticColliders())
    out.push_back(BoundsOf(c));
  for (BigBoxDataHolder* b : eng::E().FindObjectsOfType<BigBoxDataHolder>(false)) {
    const eng::GameObject* obj = b->gameObject();
    if (!obj->IsDestroyed() && obj->GetComponent<eng::BoxCollider>())
      out.push_back(BoxPlacement::At(*obj, obj->position(), obj->rotation()));
  }
  return out;
}

}  // namespace

bool BoxPlacement::Bounds::Overlaps(const Bounds& o) const {
  // Boxes resting on or against each other sink a few millimetres in: that is contact.
  constexpr float kTouch = 5e-3f;
  // One separated axis is enough. A box whose underside is at 0.497 on a top at 0.500 passes as
  // contact, since 0.497 is above 0.495.
  for (int i = 0; i < 3; ++i)
    if (min[i] >= o.max[i] - kTouch || max[i] <= o.min[i] + kTouch) return false;
  return true;
}

BoxPlacement::Bounds BoxPlacement::At(const eng::GameObject& box, const glm::vec3& at, const glm::quat& rot) {
  const eng::BoxCollider* c = box.GetComponent<eng::BoxCollider>();
  // Without a collider the bounds shrink to a point, which still overlaps a shape it lies inside.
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
  // Measured at the origin, so min and max are offsets from the box's position and extent already
  // includes the rotation.
  const Bounds shape = At(box, glm::vec3(0.0f), rot);
  const glm::vec3 extent = shape.max - shape.min;
  std::vector<glm::vec3> base;
  BoxDeliveryArea* area = BoxDeliveryArea::Current.get();
  if (area && area->IsDestroyed()) area = nullptr;
  if (area) {
    base = area->Spots(extent, kGap);
  } else {
    for (const eng::ObjRef& r : spawnPoints)
      if (const eng::GameObject* p = r.get(); p && !p->IsDestroyed()) base.push_back(p->position());
  }
  // With no area and no live spawn point there is nothing to search, so the box stays where it is.
  if (base.empty()) return box.position();
  float top = base[0].y;
  for (const Bounds& t : taken) top = std::max(top, t.max.y);
  // A box 0.4 high gives layers 0.41 apart, so stacked boxes start with a small clearance.
  const float step = extent.y + kGap * 0.1f;
  const int layers = area ? area->Layers(extent.y) : std::numeric_limits<int>::max();
  // The first clear spot of layers [from, to) over `spots`; above everything taken all are clear.
  auto stack = [&](const std::vector<glm::vec3>& spots, int from, int to) -> std::optional<glm::vec3> {
    for (int layer = from; layer < to; ++layer)
      for (const glm::vec3& s : spots) {
        const glm::vec3 p = s + glm::vec3(0.0f, step * float(layer), 0.0f);
        // The second test accepts a spot whose underside is above everything taken, which ends the
        // search when the layer count is practically unlimited. It holds for base only, as top was
        // measured from base.
        if (Clear(At(box, p, rot), taken) || (&spots == &base && p.y + shape.min.y > top)) return p;
      }
    return std::nullopt;
  };
  if (std::optional<glm::vec3> p = stack(base, 0, layers)) return *p;
  // The area is full to the ceiling: its copies further in, on columns no fixture stands in.
  const std::vector<Bounds> fixtures = Fixtures();
  for (const std::vector<glm::vec3>& copy : area ? area->OverflowSpots(extent, kGap) : std::vector<std::vector<glm::vec3>>{}) {
    std::vector<glm::vec3> columns;
    for (const glm::vec3& s : copy) {
      // The column reaches from the box's underside to the ceiling, so a fixture at any height
      // rules the spot out for all layers at once.
      Bounds column = At(box, s, rot);
      column.max.y = area->gameObject()->position().y + area->ceiling;
      if (Clear(column, fixtures)) columns.push_back(s);
    }
    if (std::optional<glm::vec3> p = stack(columns, 0, layers)) return *p;
  }
  eng::Log::Error("BoxPlacement: no free spot under the ceiling; the box goes on top of the delivery pile");
  // Starts at the first layer not yet tried. The optional can be read directly because a layer
  // above top is bound to be reached.
  return *stack(base, layers, std::numeric_limits<int>::max());
}

std::vector<glm::vec3> BoxPlacement::RestorePositions(const eng::GameObject& tmpl,
                                                      const std::vector<std::optional<glm::vec3>>& saved,
                                                      const std::vector<eng::ObjRef>& spawnPoints) {
  const glm::quat rot = tmpl.localRotation;
  std::vector<Bounds> taken = LyingBoxes(nullptr);
  std::vector<glm::vec3> out(saved.size());
  // Boxes without a usable place wait until every saved position has been checked, so they cannot
  // take a spot that a later entry owns. If entries 0 and 2 share a position and 1 has none, 0
  // keeps it and 1, then 2, get free spots. Results keep the order of saved.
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
  // The area's own limits apply while it lives; otherwise only a broken coordinate or a deep fall
  // counts.
  if (BoxDeliveryArea* area = BoxDeliveryArea::Current.get(); area && !area->IsDestroyed()) return area->Lost(p);
  return !std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z) || p.y < kOutOfWorldY;
}
