#pragma once
// Low-poly triangle meshes of the unit primitives, and how a sized primitive is drawn from them.
// Triangles wind so that cross(b - a, c - a) points out of the shape.
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Primitive.h"

namespace eng {

struct MeshVertex {
  glm::vec3 position;
  glm::vec3 normal;
};

struct MeshData {
  std::vector<MeshVertex> vertices;
  std::vector<uint32_t> indices;
};

// The unit meshes a renderer keeps on the GPU. A capsule has none of its own: see Parts.
enum class UnitMesh { Box, Cylinder, Sphere, Plane, Quad };
inline constexpr int kUnitMeshCount = 5;

struct MeshPart {
  UnitMesh mesh;
  glm::mat4 local;  // unit mesh to the renderer's object space (offset and size included)
};

class PrimitiveMesh {
 public:
  static MeshData Build(UnitMesh m);
  // A capsule keeps round ends whatever its size, so it is a cylinder and two spheres.
  static std::vector<MeshPart> Parts(Primitive p, const glm::vec3& size, const glm::vec3& offset);
  // The same into a caller's array, without allocating (the window asks every frame); returns
  // how many parts it wrote.
  static constexpr int kMaxParts = 3;
  static int Parts(Primitive p, const glm::vec3& size, const glm::vec3& offset, MeshPart (&out)[kMaxParts]);

  static constexpr int kSegments = 16;  // around cylinders and spheres
  static constexpr int kRings = 10;     // pole to pole on spheres
};

}  // namespace eng
