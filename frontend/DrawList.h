#pragma once
// What the 3-D view draws in a frame, gathered once from the drawn mesh renderers and then cut
// per pass: the parts outside the pass's view are dropped, and the rest are packed as instances
// so that one draw call covers every part of one unit mesh.
#include <cstddef>
#include <unordered_set>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/PrimitiveMesh.h"
#include "frontend/Frustum.h"

namespace eng {
class Enclosure;
class GameObject;
class MeshRenderer;
}

namespace fe {

// One drawn part as the GPU reads it (attributes 2 to 10, one set per instance).
struct Instance {
  glm::mat4 model;
  glm::mat3 normalMat;
  glm::vec4 color;
  float highlight;
};

// Consecutive instances drawn with one call.
struct Batch {
  eng::UnitMesh mesh;
  bool mirrored;  // negative scale: the winding turns around
  size_t first, count;
  bool operator==(const Batch&) const = default;
};

struct Pass {
  std::vector<Instance> instances;
  std::vector<Batch> batches;
  // Bit for bit the same draws (Instance is all floats, without padding).
  bool SameAs(const Pass& o) const;
};

enum class PassKind { Shadow, Opaque, Transparent };

class DrawList {
 public:
  // Every part of the renderers that are drawn, each renderer's world matrix taken once; what
  // shut enclosures hold is left out.
  void Gather(const std::vector<eng::MeshRenderer*>& renderers, const glm::vec3& eye,
              const std::vector<eng::Enclosure*>& enclosures = {});
  // The parts of one pass that touch the view. Shadow and opaque: by mesh and winding, near to
  // far within each. Transparent: far to near by renderer, as blending needs.
  void Build(PassKind kind, const Frustum& view, Pass& out) const;
  size_t partCount() const { return parts_.size(); }

 private:
  struct Part {
    glm::mat4 model;
    glm::vec3 centre;
    float radius;
    float partDistance;      // of the part's centre from the eye
    float rendererDistance;  // of its renderer's origin, which orders the transparent pass
    const eng::MeshRenderer* renderer;
    eng::UnitMesh mesh;
    bool mirrored;
  };
  bool Covered(const eng::GameObject* g) const;

  std::vector<Part> parts_;
  std::unordered_set<const eng::GameObject*> covered_;
  mutable std::vector<size_t> order_;
};

}  // namespace fe
