/*
 * Keeps a mesh in static GPU buffers and draws many copies of it, taking the per-instance
 * attributes from a separate buffer. GpuMesh::Upload records the mesh layout in the vertex array
 * once; DrawInstances points the instance attributes at the wanted range before it draws.
 * InstanceBuffer holds the data they point into, and must be filled before the draw.
 */
#include "frontend/GpuMesh.h"

#include <cstdint>

#include "frontend/DrawList.h"

namespace fe {
namespace {

// A matrix takes one location per column: the model 2 to 5, the normal matrix 6 to 8.
constexpr GLuint kModel = 2, kNormalMat = 6, kColor = 9, kHighlight = 10;

// With a buffer bound, GL reads the pointer argument as a byte offset into it.
void* At(size_t bytes) { return reinterpret_cast<void*>(bytes); }

}  // namespace

GpuMesh::~GpuMesh() {
  if (ebo_) glDeleteBuffers(1, &ebo_);
  if (vbo_) glDeleteBuffers(1, &vbo_);
  if (vao_) glDeleteVertexArrays(1, &vao_);
}

void GpuMesh::Upload(const eng::MeshData& data) {
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vbo_);
  glGenBuffers(1, &ebo_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.vertices.size() * sizeof(eng::MeshVertex)),
               data.vertices.data(), GL_STATIC_DRAW);
  // The vertex array remembers this binding, so it must be bound here and stay bound until the
  // upload is done.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ebo_);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.indices.size() * sizeof(uint32_t)),
               data.indices.data(), GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(eng::MeshVertex), At(offsetof(eng::MeshVertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(eng::MeshVertex), At(offsetof(eng::MeshVertex, normal)));
  for (GLuint a = kModel; a <= kHighlight; ++a) {
    glEnableVertexAttribArray(a);
    // Divisor 1 advances the attribute once per instance instead of once per vertex.
    glVertexAttribDivisor(a, 1);
  }
  glBindVertexArray(0);
  count_ = static_cast<GLsizei>(data.indices.size());
}

void GpuMesh::DrawInstances(GLuint buffer, size_t first, size_t count) const {
  if (count == 0) return;
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, buffer);
  // The range is chosen by shifting the attribute offsets: first = 3 starts at 3 * 120 = 360
  // bytes.
  const size_t base = first * sizeof(Instance);
  const auto stride = static_cast<GLsizei>(sizeof(Instance));
  for (GLuint c = 0; c < 4; ++c)
    glVertexAttribPointer(kModel + c, 4, GL_FLOAT, GL_FALSE, stride,
                          At(base + offsetof(Instance, model) + c * sizeof(glm::vec4)));
  for (GLuint c = 0; c < 3; ++c)
    glVertexAttribPointer(kNormalMat + c, 3, GL_FLOAT, GL_FALSE, stride,
                          At(base + offsetof(Instance, normalMat) + c * sizeof(glm::vec3)));
  glVertexAttribPointer(kColor, 4, GL_FLOAT, GL_FALSE, stride, At(base + offsetof(Instance, color)));
  glVertexAttribPointer(kHighlight, 1, GL_FLOAT, GL_FALSE, stride, At(base + offsetof(Instance, highlight)));
  glDrawElementsInstanced(GL_TRIANGLES, count_, GL_UNSIGNED_INT, nullptr, static_cast<GLsizei>(count));
}

InstanceBuffer::~InstanceBuffer() {
  if (id_) glDeleteBuffers(1, &id_);
}

void InstanceBuffer::Upload(const void* data, size_t bytes) {
  // The buffer name is made on the first upload and kept, so id() is 0 before that.
  if (!id_) glGenBuffers(1, &id_);
  glBindBuffer(GL_ARRAY_BUFFER, id_);
  // A fresh store each frame, so the driver need not wait for last frame's draws.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(bytes), data, GL_STREAM_DRAW);
}

}  // namespace fe
