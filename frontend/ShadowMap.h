#pragma once
// The sun's depth map: a square depth texture rendered from the light, compared in the lit pass.
#include <epoxy/gl.h>
#include <glm/glm.hpp>

namespace fe {

class ShadowMap {
 public:
  static constexpr int kSize = 1024;
  static constexpr float kRadius = 14.0f;  // metres covered around the view's focus

  ShadowMap() = default;
  ~ShadowMap();
  ShadowMap(const ShadowMap&) = delete;
  ShadowMap& operator=(const ShadowMap&) = delete;

  void Create();
  // Fits the light's box around focus, snapped to whole texels so shadows do not crawl.
  void Fit(const glm::vec3& focus, const glm::vec3& lightDir);
  void BeginPass() const;
  void BindTexture(int unit) const;
  const glm::mat4& viewProj() const { return viewProj_; }

 private:
  GLuint fbo_ = 0, tex_ = 0;
  glm::mat4 viewProj_{1.0f};
};

}  // namespace fe
