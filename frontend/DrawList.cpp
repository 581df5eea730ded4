/*
 * Gather flattens the drawn renderers into world-space parts with a bounding sphere, distances and
 * winding; Build then picks the parts of one pass, sorts them and packs them into instances and
 * batches. Gather comes first, and several Builds can follow from the same parts. The parts hold
 * plain renderer pointers that Build reads for color and highlight, so the renderers must outlive
 * those Builds. order_ is scratch space, so two Builds must not run on one DrawList at once.
 */
#include "frontend/DrawList.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/GameObject.h"
#include "engine/render/Enclosure.h"
#include "engine/render/MeshRenderer.h"
#include "engine/services/HighlightEffect.h"

namespace fe {
namespace {

// Alpha decides between opaque and transparent, while shadows are chosen separately: with
// castShadows set, alpha 0.5 lands in both Transparent and Shadow, alpha 0 in Transparent alone.
bool Selected(PassKind kind, const eng::MeshRenderer& mr) {
  switch (kind) {
    case PassKind::Shadow: return mr.castShadows && mr.color.a > 0.0f;
    case PassKind::Opaque: return mr.color.a >= 1.0f;
    case PassKind::Transparent: return mr.color.a < 1.0f;
  }
  return false;
}

}  // namespace

// 16 + 9 + 4 + 1 floats. Padding bytes could differ between equal instances and spoil the memcmp
// in SameAs.
static_assert(sizeof(Instance) == 30 * sizeof(float), "Instance is compared byte for byte");

bool Pass::SameAs(const Pass& o) const {
  return batches == o.batches && instances.size() == o.instances.size() &&
         (instances.empty() || std::memcmp(instances.data(), o.instances.data(), instances.size() * sizeof(Instance)) == 0);
}

// Whether an object lies under the contents of a shut container.
bool DrawList::Covered(const eng::GameObject* g) const {
  if (covered_.empty()) return false;
  // The walk starts at g itself, so both the contents and their descendants are covered.
  for (; g; g = g->parent().get())
    if (covered_.count(g)) return true;
  return false;
}

void DrawList::Gather(const std::vector<eng::MeshRenderer*>& renderers, const glm::vec3& eye,
                      const std::vector<eng::Enclosure*>& enclosures) {
  parts_.clear();
  covered_.clear();
  for (const eng::Enclosure* en : enclosures)
    if (en->Shut())
      for (const eng::ObjRef& c : en->contents)
        if (const eng::GameObject* g = c.get()) covered_.insert(g);
  eng::MeshPart local[eng::PrimitiveMesh::kMaxParts];
  for (const eng::MeshRenderer* mr : renderers) {
    if (!mr->IsDrawn() || mr->gameObject()->IsDestroyed() || Covered(mr->gameObject())) continue;
    const glm::mat4 world = mr->gameObject()->WorldMatrix();
    const float rendererDistance = glm::length(glm::vec3(world[3]) - eye);
    const int n = eng::PrimitiveMesh::Parts(mr->primitive, mr->size, mr->offset, local);
    for (int i = 0; i < n; ++i) {
      const glm::mat4 model = world * local[i].local;
      const glm::mat3 m3(model);
      const float det = glm::determinant(m3);
      // A part flattened to no volume has no usable inverse for the normal matrix in Build.
      if (std::abs(det) < 1e-12f) continue;
      // Unit meshes fit the unit cube: its corners bound the part.
      const float radius = 0.5f * std::min(glm::length(m3[0]) + glm::length(m3[1]) + glm::length(m3[2]),
                                           std::sqrt(3.0f) * std::sqrt(glm::dot(m3[0], m3[0]) + glm::dot(m3[1], m3[1]) +
                                                                       glm::dot(m3[2], m3[2])));
      // An unscaled part gets radius 0.5 * 3 = 1.5 where its corners need about 0.87, so culling
      // errs towards drawing.
      const glm::vec3 centre(model[3]);
      parts_.push_back({model, centre, radius, glm::length(centre - eye), rendererDistance, mr, local[i].mesh, det < 0.0f});
    }
  }
}

void DrawList::Build(PassKind kind, const Frustum& view, Pass& out) const {
  out.instances.clear();
  out.batches.clear();
  order_.clear();
  for (size_t i = 0; i < parts_.size(); ++i) {
    const Part& p = parts_[i];
    if (Selected(kind, *p.renderer) && view.Touches(p.centre, p.radius)) order_.push_back(i);
  }
  // Mesh value 3 gives 6, or 7 when mirrored, so parts that can share a batch sort next to each
  // other.
  auto key = [&](const Part& p) { return static_cast<int>(p.mesh) * 2 + (p.mirrored ? 1 : 0); };
  if (kind == PassKind::Transparent) {
    // Parts of one renderer have equal distances here; the stable sort keeps them in the order
    // Gather added them.
    std::stable_sort(order_.begin(), order_.end(), [&](size_t a, size_t b) {
      return parts_[a].rendererDistance > parts_[b].rendererDistance;
    });
  } else {
    // Near to far lets the depth test skip hidden pixels early.
    std::sort(order_.begin(), order_.end(), [&](size_t a, size_t b) {
      const int ka = key(parts_[a]), kb = key(parts_[b]);
      return ka != kb ? ka < kb : parts_[a].partDistance < parts_[b].partDistance;
    });
  }
  const eng::MeshRenderer* last = nullptr;
  float highlight = 0.0f;
  for (size_t i : order_) {
    const Part& p = parts_[i];
    // Shadow instances keep the identity normal matrix and highlight 0, so a highlight change
    // alone leaves a shadow pass the same for SameAs.
    Instance inst{p.model, glm::mat3(1.0f), {p.renderer->color.r, p.renderer->color.g, p.renderer->color.b, p.renderer->color.a}, 0.0f};
    if (kind != PassKind::Shadow) {
      if (p.renderer != last) {
        const auto* hl = p.renderer->gameObject()->GetComponentInParent<eng::HighlightEffect>();
        highlight = hl && hl->IsShown() ? 1.0f : 0.0f;
        last = p.renderer;
      }
      inst.normalMat = glm::transpose(glm::inverse(glm::mat3(p.model)));
      inst.highlight = highlight;
    }
    // Only neighbours share a batch: meshes A, A, B, A in transparent order give three batches, of
    // 2, 1 and 1.
    if (out.batches.empty() || out.batches.back().mesh != p.mesh || out.batches.back().mirrored != p.mirrored)
      out.batches.push_back({p.mesh, p.mirrored, out.instances.size(), 0});
    ++out.batches.back().count;
    out.instances.push_back(inst);
  }
}

}  // namespace fe
