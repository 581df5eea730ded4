#pragma once
// A mesh uploaded to the GPU: positions at attribute 0, normals at attribute 1.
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
  void Draw() const;

 private:
  GLuint vao_ = 0, vbo_ = 0, ebo_ = 0;
  GLsizei count_ = 0;
};

}  // namespace fe
