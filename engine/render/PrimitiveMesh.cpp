/*
 * Builds the unit meshes, with normals and triangles wound counter-clockwise from outside, and
 * splits a primitive into parts, each a unit mesh with the matrix that sizes and places it. Parts
 * makes no geometry, so one unit mesh can serve renderers of different sizes. A capsule has no
 * mesh of its own: it is put together from spheres and a cylinder.
 */
#include "engine/render/PrimitiveMesh.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

namespace eng {
namespace {

// Adds a quad a-b-c-d (counter-clockwise seen from outside) with a flat normal.
void AddQuad(MeshData& m, glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d) {
  // The normal follows the winding, so corners given clockwise would make the quad face inward.
  // The first three must not lie on one line, or there is no normal to find.
  glm::vec3 n = glm::normalize(glm::cross(b - a, c - a));
  auto base = static_cast<uint32_t>(m.vertices.size());
  for (const glm::vec3& p : {a, b, c, d}) m.vertices.push_back({p, n});
  for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) m.indices.push_back(base + i);
}

MeshData Box() {
  MeshData m;
  const float h = 0.5f;
  for (int axis = 0; axis < 3; ++axis)
    for (float s : {-1.0f, 1.0f}) {
      glm::vec3 n(0.0f), u(0.0f), v(0.0f);
      n[axis] = s;
      // Taking the axes in cyclic order makes u cross v point along +axis: for axis 0, u is Y and
      // v is Z, which gives +X.
      u[(axis + 1) % 3] = 1.0f;
      v[(axis + 2) % 3] = 1.0f;
      if (s < 0) std::swap(u, v);  // keep the outward winding on the far side
      glm::vec3 c = n * h;
      AddQuad(m, c - u * h - v * h, c + u * h - v * h, c + u * h + v * h, c - u * h + v * h);
    }
  return m;
}

MeshData Cylinder() {
  MeshData m;
  const int n = PrimitiveMesh::kSegments;
  const float r = 0.5f, h = 0.5f;
  auto ring = [&](int i) {
    float a = glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(n);
    return glm::vec2(std::sin(a), std::cos(a));
  };
  // Side: smooth normals around, split from the caps.
  for (int i = 0; i <= n; ++i) {
    glm::vec2 d = ring(i);
    glm::vec3 nr(d.x, 0.0f, d.y);
    m.vertices.push_back({{d.x * r, -h, d.y * r}, nr});
    m.vertices.push_back({{d.x * r, h, d.y * r}, nr});
  }
  for (int i = 0; i < n; ++i) {
    auto b = static_cast<uint32_t>(2 * i);
    // Offsets 0 and 1 are the bottom and top at i, 2 and 3 those at i + 1. The ring's repeated
    // last column lets i = n - 1 read on without wrapping.
    for (uint32_t k : {0u, 3u, 1u, 0u, 2u, 3u}) m.indices.push_back(b + k);
  }
  for (float s : {-1.0f, 1.0f}) {
    auto centre = static_cast<uint32_t>(m.vertices.size());
    glm::vec3 nr(0.0f, s, 0.0f);
    m.vertices.push_back({{0.0f, s * h, 0.0f}, nr});
    for (int i = 0; i <= n; ++i) {
      glm::vec2 d = ring(i);
      m.vertices.push_back({{d.x * r, s * h, d.y * r}, nr});
    }
    for (int i = 0; i < n; ++i) {
      auto a = centre + 1 + static_cast<uint32_t>(i);
      // The ring turns from +Z towards +X, counter-clockwise seen from above, so the bottom cap
      // reverses the order to face down.
      if (s > 0) m.indices.insert(m.indices.end(), {centre, a, a + 1});
      else m.indices.insert(m.indices.end(), {centre, a + 1, a});
    }
  }
  return m;
}

MeshData Sphere() {
  MeshData m;
  const int segs = PrimitiveMesh::kSegments, rings = PrimitiveMesh::kRings;
  for (int j = 0; j <= rings; ++j) {
    float polar = glm::pi<float>() * static_cast<float>(j) / static_cast<float>(rings);
    for (int i = 0; i <= segs; ++i) {
      float a = glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(segs);
      glm::vec3 d(std::sin(polar) * std::sin(a), std::cos(polar), std::sin(polar) * std::cos(a));
      m.vertices.push_back({d * 0.5f, d});
    }
  }
  const auto row = static_cast<uint32_t>(segs + 1);
  for (int j = 0; j < rings; ++j)
    for (int i = 0; i < segs; ++i) {
      uint32_t a = static_cast<uint32_t>(j) * row + static_cast<uint32_t>(i);
      uint32_t b = a + row;
      // The top row's vertices all sit at the pole, where this triangle would have no area; the
      // other one collapses the same way in the last row.
      if (j != 0) m.indices.insert(m.indices.end(), {a, b, a + 1});
      if (j != rings - 1) m.indices.insert(m.indices.end(), {a + 1, b, b + 1});
    }
  return m;
}

}  // namespace

MeshData PrimitiveMesh::Build(UnitMesh u) {
  switch (u) {
    case UnitMesh::Box: return Box();
    case UnitMesh::Cylinder: return Cylinder();
    case UnitMesh::Sphere: return Sphere();
    case UnitMesh::Plane: {
      MeshData m;
      AddQuad(m, {-0.5f, 0, -0.5f}, {-0.5f, 0, 0.5f}, {0.5f, 0, 0.5f}, {0.5f, 0, -0.5f});
      return m;
    }
    case UnitMesh::Quad: {
      MeshData m;
      AddQuad(m, {-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0});
      return m;
    }
  }
  return {};
}

int PrimitiveMesh::Parts(Primitive p, const glm::vec3& size, const glm::vec3& offset, MeshPart (&out)[kMaxParts]) {
  const glm::mat4 at = glm::translate(glm::mat4(1.0f), offset);
  auto one = [&](UnitMesh m) {
    // The scale applies before the translation, so offset is not multiplied by size.
    out[0] = {m, glm::scale(at, size)};
    return 1;
  };
  switch (p) {
    case Primitive::Box: return one(UnitMesh::Box);
    case Primitive::Cylinder: return one(UnitMesh::Cylinder);
    case Primitive::Sphere: return one(UnitMesh::Sphere);
    case Primitive::Plane: return one(UnitMesh::Plane);
    case Primitive::Quad: return one(UnitMesh::Quad);
    case Primitive::Capsule: {
      // Size (1, 2, 1) gives d = 1 and body = 1: a cylinder 1 tall with spheres centred 0.5 above
      // and below, 2 tall in all. Size (1, 0.5, 1) gives body = 0: no cylinder, and two flattened
      // spheres in the same place.
      float d = std::min({size.x, size.z, size.y});
      float body = size.y - d;
      glm::vec3 cap(size.x, d, size.z);
      int n = 0;
      if (body > 1e-5f) out[n++] = {UnitMesh::Cylinder, glm::scale(at, {size.x, body, size.z})};
      for (float s : {-1.0f, 1.0f})
        out[n++] = {UnitMesh::Sphere, glm::scale(glm::translate(at, {0, s * body * 0.5f, 0}), cap)};
      return n;
    }
  }
  return 0;
}

std::vector<MeshPart> PrimitiveMesh::Parts(Primitive p, const glm::vec3& size, const glm::vec3& offset) {
  MeshPart parts[kMaxParts];
  const int n = Parts(p, size, offset, parts);
  return std::vector<MeshPart>(parts, parts + n);
}

}  // namespace eng
