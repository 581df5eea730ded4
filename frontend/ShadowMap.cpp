/*
 * Keeps a depth texture, its framebuffer and the matrix that maps world space into them. Create
 * needs a current OpenGL context and comes first, since the pass and the lookup use the names it
 * makes. Then Fit sets the matrix, BeginPass redirects drawing into the texture, and BindTexture
 * offers the result to a shader.
 */
#include "frontend/ShadowMap.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

namespace fe {

ShadowMap::~ShadowMap() {
  if (fbo_) glDeleteFramebuffers(1, &fbo_);
  if (tex_) glDeleteTextures(1, &tex_);
}

void ShadowMap::Create() {
  glGenTextures(1, &tex_);
  glBindTexture(GL_TEXTURE_2D, tex_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, kSize, kSize, 0, GL_DEPTH_COMPONENT, GL_FLOAT, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
  glGenFramebuffers(1, &fbo_);
  glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, tex_, 0);
  // With no colour attachment, OpenGL 3.3 counts the framebuffer as incomplete unless both buffers
  // are set to none.
  glDrawBuffer(GL_NONE);
  glReadBuffer(GL_NONE);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void ShadowMap::Fit(const glm::vec3& focus, const glm::vec3& lightDir) {
  glm::vec3 dir = glm::normalize(lightDir);
  // An up vector parallel to the view direction would give a zero cross product, so a nearly
  // vertical light uses Z.
  glm::vec3 up = std::abs(dir.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
  // Eye at the origin looking along the light; an orthographic box needs no real eye position.
  glm::mat4 view = glm::lookAtLH(glm::vec3(0.0f), dir, up);
  // Snap the focus in light space to the texel grid.
  glm::vec3 f = glm::vec3(view * glm::vec4(focus, 1.0f));
  const float texel = 2.0f * kRadius / static_cast<float>(kSize);
  // A texel is 28 / 1024 = 0.02734 units, so f.x = 1.0 lies 36.57 texels along and snaps to 36, or
  // 0.984.
  f.x = std::floor(f.x / texel) * texel;
  f.y = std::floor(f.y / texel) * texel;
  const float depth = 40.0f;
  glm::mat4 proj = glm::orthoLH_NO(f.x - kRadius, f.x + kRadius, f.y - kRadius, f.y + kRadius, f.z - depth, f.z + depth);
  viewProj_ = proj * view;
}

// Leaves its framebuffer and viewport set, so the pass after it has to set its own.
void ShadowMap::BeginPass() const {
  glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
  glViewport(0, 0, kSize, kSize);
  glClear(GL_DEPTH_BUFFER_BIT);
}

void ShadowMap::BindTexture(int unit) const {
  glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit));
  glBindTexture(GL_TEXTURE_2D, tex_);
}

}  // namespace fe
