/*
 * Checks the unit meshes triangle by triangle, then the parts that a primitive of a given size and
 * offset is built from. The second test relies on what the first establishes: solid unit meshes
 * reach from -0.5 to 0.5 on each axis, so sending those end points through a part's local matrix
 * gives the part's real extent.
 */
#include <gtest/gtest.h>

#include "engine/render/PrimitiveMesh.h"

namespace eng {
namespace {

const UnitMesh kAll[] = {UnitMesh::Box, UnitMesh::Cylinder, UnitMesh::Sphere, UnitMesh::Plane, UnitMesh::Quad};

// Culling relies on every triangle winding outward and on normals agreeing with the winding.
TEST(PrimitiveMeshTest, TrianglesWindOutwardWithMatchingNormalsInsideUnitBox) {
  for (UnitMesh u : kAll) {
    SCOPED_TRACE(static_cast<int>(u));
    MeshData m = PrimitiveMesh::Build(u);
    ASSERT_FALSE(m.indices.empty());
    ASSERT_EQ(m.indices.size() % 3, 0u);
    glm::vec3 lo(1e9f), hi(-1e9f);
    for (const MeshVertex& v : m.vertices) {
      lo = glm::min(lo, v.position);
      hi = glm::max(hi, v.position);
      EXPECT_NEAR(glm::length(v.normal), 1.0f, 1e-4f);
    }
    for (int k = 0; k < 3; ++k) {
      // Half extents are 0.5 except along the axis in which a flat mesh has no thickness: Plane
      // expects 0.5, 0, 0.5 and Quad 0.5, 0.5, 0.
      EXPECT_NEAR(hi[k], u == UnitMesh::Plane && k == 1 ? 0.0f : u == UnitMesh::Quad && k == 2 ? 0.0f : 0.5f, 1e-5f);
      EXPECT_NEAR(lo[k], -hi[k], 1e-5f);
    }
    for (size_t i = 0; i < m.indices.size(); i += 3) {
      ASSERT_LT(m.indices[i + 2], m.vertices.size());
      const MeshVertex& a = m.vertices[m.indices[i]];
      const MeshVertex& b = m.vertices[m.indices[i + 1]];
      const MeshVertex& c = m.vertices[m.indices[i + 2]];
      // The cross product points to the side the winding faces, and its length is twice the
      // triangle's area, so a length near zero means collapsed corners.
      glm::vec3 face = glm::cross(b.position - a.position, c.position - a.position);
      ASSERT_GT(glm::length(face), 1e-7f) << "degenerate triangle " << i / 3;
      glm::vec3 centroid = (a.position + b.position + c.position) / 3.0f;
      glm::vec3 avgNormal = a.normal + b.normal + c.normal;
      EXPECT_GT(glm::dot(face, avgNormal), 0.0f) << "normal against winding, triangle " << i / 3;
      // The flat meshes lie in a plane through the origin, where the centroid test would give 0,
      // so their facing is fixed instead: Plane up, Quad toward -Z. The solids surround the
      // origin, so the centroid itself points outward.
      if (u == UnitMesh::Plane) EXPECT_GT(face.y, 0.0f);
      else if (u == UnitMesh::Quad) EXPECT_LT(face.z, 0.0f);
      else EXPECT_GT(glm::dot(face, centroid), 0.0f) << "inward triangle " << i / 3;
    }
  }
}

glm::vec3 Apply(const glm::mat4& m, glm::vec3 p) { return glm::vec3(m * glm::vec4(p, 1.0f)); }

TEST(PrimitiveMeshTest, CapsuleKeepsRoundEndsInsideItsSize) {
  struct Case {
    glm::vec3 size;
    size_t parts;
  };
  // A capsule taller than wide needs a cylinder between its two spheres; the other two sizes leave
  // no room for one. At 2 wide and 1 tall the spheres are flattened to height 1, hence the minimum
  // below.
  for (Case c : {Case{{0.6f, 1.8f, 0.6f}, 3}, Case{{1, 1, 1}, 2}, Case{{2, 1, 2}, 2}}) {
    glm::vec3 off(0.0f, 0.9f, 0.0f);
    auto parts = PrimitiveMesh::Parts(Primitive::Capsule, c.size, off);
    ASSERT_EQ(parts.size(), c.parts);
    float top = -1e9f, bottom = 1e9f;
    for (const MeshPart& p : parts) {
      top = std::max(top, Apply(p.local, {0, 0.5f, 0}).y);
      bottom = std::min(bottom, Apply(p.local, {0, -0.5f, 0}).y);
      if (p.mesh == UnitMesh::Sphere) {  // round ends: as tall as they are wide
        float h = Apply(p.local, {0, 0.5f, 0}).y - Apply(p.local, {0, -0.5f, 0}).y;
        float w = Apply(p.local, {0.5f, 0, 0}).x - Apply(p.local, {-0.5f, 0, 0}).x;
        EXPECT_NEAR(h, std::min(w, c.size.y), 1e-5f);
      }
    }
    EXPECT_NEAR(top, off.y + c.size.y * 0.5f, 1e-5f);
    EXPECT_NEAR(bottom, off.y - c.size.y * 0.5f, 1e-5f);
  }
  auto box = PrimitiveMesh::Parts(Primitive::Box, {2, 3, 4}, {1, 0, 0});
  ASSERT_EQ(box.size(), 1u);
  // The corner is scaled, then offset: x is 0.5 * 2 + 1 = 2, y is 0.5 * 3 = 1.5, z is 0.5 * 4 = 2.
  EXPECT_EQ(Apply(box[0].local, {0.5f, 0.5f, 0.5f}), glm::vec3(2, 1.5f, 2));
}

}  // namespace
}  // namespace eng
