#pragma once
// Draws the 3-D view: every drawn MeshRenderer as a lit, coloured primitive seen from the current
// camera, with the scene's sun, ambient light and a shadow map, into an offscreen target at the
// render scale that is then stretched onto the window.
#include <array>
#include <memory>

#include <glm/glm.hpp>

#include "engine/core/Handle.h"
#include "engine/render/PrimitiveMesh.h"
#include "frontend/GlProgram.h"
#include "frontend/GpuMesh.h"
#include "frontend/RenderTarget.h"
#include "frontend/ShadowMap.h"

namespace eng {
class Camera;
}

namespace fe {

// What the last drawn frame saw, for placing world texts. The camera is a handle: the next
// frame may tear it down before the next Render.
struct ViewInfo {
  eng::Ref<eng::Camera> camera;
  float aspect = 1.0f;
  float nearClip = 0.1f, farClip = 100.0f;
};

class SceneRenderer {
 public:
  bool Init();
  // Draws the view for a window of w x h pixels into the offscreen target.
  void Render(int w, int h);
  // Stretches the view onto the window's framebuffer.
  void Present(int w, int h) const;
  // A point on the viewport (x, y in [0, 1] from the top left; z its distance ahead) is hidden
  // when the drawn scene is nearer than it by more than slack metres.
  bool IsOccluded(const glm::vec3& viewport, float slack) const;
  const ViewInfo& view() const { return view_; }

 private:
  void DrawPass(bool shadowPass, bool transparent);

  GlProgram lit_, depth_;
  std::array<GpuMesh, eng::kUnitMeshCount> meshes_;
  ShadowMap shadow_;
  RenderTarget target_;
  ViewInfo view_;
  glm::mat4 viewProj_{1.0f};
  glm::vec3 eye_{0.0f};
};

}  // namespace fe
