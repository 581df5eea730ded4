#pragma once
// Draws the 3-D view: every drawn MeshRenderer as a lit, coloured primitive seen from the current
// camera, with the scene's sun, ambient light and a shadow map. What lies outside a pass's view
// is dropped and the rest is drawn instanced, one call per unit mesh. At a render scale of 1 the
// view goes straight into the window; at any other into an offscreen target that is then
// stretched onto the window.
#include <array>

#include <glm/glm.hpp>

#include "engine/core/Handle.h"
#include "engine/render/PrimitiveMesh.h"
#include "frontend/DrawList.h"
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
  // Draws the view for a window of w x h pixels.
  void Render(int w, int h);
  // Stretches an offscreen view onto the window's framebuffer (nothing to do when drawn there).
  void Present(int w, int h) const;
  // A point on the viewport (x, y in [0, 1] from the top left; z its distance ahead) is hidden
  // when the drawn scene is nearer than it by more than slack metres.
  bool IsOccluded(const glm::vec3& viewport, float slack) const;
  const ViewInfo& view() const { return view_; }

 private:
  // Instances sent between two flushes.
  static constexpr size_t kFlushEvery = 200;
  void Draw(const Pass& pass, size_t base, bool shadowPass) const;
  float DepthAt(int x, int y) const;

  GlProgram lit_, depth_;
  struct LitUniforms {
    GLint viewProj, lightViewProj, toLight, lightColor, ambient, shadows, shadowMap;
  } litU_{};
  GLint depthLightViewProj_ = -1;
  std::array<GpuMesh, eng::kUnitMeshCount> meshes_;
  ShadowMap shadow_;
  RenderTarget target_;
  bool direct_ = true;  // this frame's view is in the window's own framebuffer
  int viewW_ = 0, viewH_ = 0;
  DrawList list_;
  Pass shadowPass_, opaque_, transparent_;
  // What the shadow map holds: a frame that would draw the same again keeps it.
  Pass drawnShadow_;
  glm::mat4 drawnShadowViewProj_{0.0f};
  std::vector<Instance> uploaded_;
  InstanceBuffer instances_;
  ViewInfo view_;
  glm::mat4 viewProj_{1.0f};
  glm::vec3 eye_{0.0f};
};

}  // namespace fe
