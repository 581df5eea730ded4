#include "engine/render/Enclosure.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/RenderLists.h"

namespace eng {

bool Enclosure::Shut() const {
  for (const ObjRef& l : lids) {
    const GameObject* g = l.get();
    // Within a tenth of a degree of closed: no gap shows.
    if (!g || !g->activeInHierarchy() || std::abs(g->localRotation.w) < 1.0f - 1e-6f) return false;
  }
  return !lids.empty();
}

void Enclosure::OnEnable() { RenderLists::Get().enclosures.Add(this); }
void Enclosure::OnDisable() { RenderLists::Get().enclosures.Remove(this); }

}  // namespace eng
