/*
 * Owns a framebuffer with a colour and a depth texture of equal size. Resize has to come first,
 * since it creates them; after that Bind directs drawing here, BlitTo copies the colour out and
 * DepthAt reads single depths back. These calls change the framebuffer bindings and do not restore
 * them.
 */
#include "frontend/RenderTarget.h"

#include "engine/core/Log.h"

namespace fe {

RenderTarget::~RenderTarget() { Free(); }

void RenderTarget::Free() {
  if (fbo_) glDeleteFramebuffers(1, &fbo_);
  if (color_) glDeleteTextures(1, &color_);
  if (depth_) glDeleteTextures(1, &depth_);
  fbo_ = color_ = depth_ = 0;
}

void RenderTarget::Resize(int w, int h) {
  // A window of zero size still gets a valid 1 x 1 target.
  if (w < 1) w = 1;
  if (h < 1) h = 1;
  // Past this point the old contents are lost, and framebuffer 0 is left bound, so drawing needs a
  // Bind afterwards.
  if (fbo_ && w == w_ && h == h_) return;
  Free();
  w_ = w;
  h_ = h;
  glGenTextures(1, &color_);
  glBindTexture(GL_TEXTURE_2D, color_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glGenTextures(1, &depth_);
  glBindTexture(GL_TEXTURE_2D, depth_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, w, h, 0, GL_DEPTH_COMPONENT, GL_FLOAT, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glGenFramebuffers(1, &fbo_);
  glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_, 0);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth_, 0);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
    eng::Log::Error("offscreen render target is incomplete");
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void RenderTarget::Bind() const {
  glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
  glViewport(0, 0, w_, h_);
}

void RenderTarget::BlitTo(GLuint fbo, int w, int h) const {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo_);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, fbo);
  // Equal sizes copy pixel for pixel; others are smoothed. Only colour is copied, so depth must be
  // read from this target.
  glBlitFramebuffer(0, 0, w_, h_, 0, 0, w, h, GL_COLOR_BUFFER_BIT, (w == w_ && h == h_) ? GL_NEAREST : GL_LINEAR);
  glBindFramebuffer(GL_FRAMEBUFFER, fbo);
}

float RenderTarget::DepthAt(int x, int y) const {
  if (x < 0 || y < 0 || x >= w_ || y >= h_) return 1.0f;
  float d = 1.0f;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo_);
  // Reading to client memory waits until the drawing before it is finished.
  glReadPixels(x, y, 1, 1, GL_DEPTH_COMPONENT, GL_FLOAT, &d);
  return d;
}

}  // namespace fe
