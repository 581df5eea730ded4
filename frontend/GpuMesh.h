#pragma once
// A mesh uploaded to the GPU: positions at attribute 0, normals at attribute 1, and per-instance
// attributes (2 to 10, see Instance) read from an instance buffer.
#include <cstddef>

#include <epoxy/gl.h>

#include "engine/render/PrimitiveMesh.h"

namespace fe {

class GpuMesh {
 public:
  GpuMesh() = default;
  ~GpuMesh();
  GpuMesh(const GpuMesh&) = delete;
  GpuMesh& operator=(const GpuMesh&) = delete;

  void Upload(const eng::MeshData& data);
  // Draws `count` copies, one per Instance in `buffer` from instance `first` on.
  void DrawInstances(GLuint buffer, size_t first, size_t count) const;

 private:
  GLuint vao_ = 0, vbo_ = 0, ebo_ = 0;
  GLsizei count_ = 0;
};

// The instances of a frame's passes, uploaded in one go.
class InstanceBuffer {
 public:
  InstanceBuffer() = default;
  ~InstanceBuffer();
  InstanceBuffer(const InstanceBuffer&) = delete;
  InstanceBuffer& operator=(const InstanceBuffer&) = delete;

  template <class T>
  void Upload(const T* data, size_t n) {
    Upload(static_cast<const void*>(data), n * sizeof(T));
  }
  GLuint id() const { return id_; }

 private:
  void Upload(const void* data, size_t bytes);
  GLuint id_ = 0;
};

}  // namespace fe
