#pragma once
// An offscreen colour and depth target; the 3-D view is drawn here at the render scale and then
// stretched onto the window. Its depth stays readable for hiding world texts behind walls.
#include <epoxy/gl.h>

namespace fe {

class RenderTarget {
 public:
  RenderTarget() = default;
  ~RenderTarget();
  RenderTarget(const RenderTarget&) = delete;
  RenderTarget& operator=(const RenderTarget&) = delete;

  void Resize(int w, int h);  // keeps the textures when the size is unchanged
  void Bind() const;
  void BlitTo(GLuint fbo, int w, int h) const;
  // The depth buffer value in [0, 1] at a pixel (origin bottom left); 1 outside.
  float DepthAt(int x, int y) const;
  int width() const { return w_; }
  int height() const { return h_; }

 private:
  void Free();
  GLuint fbo_ = 0, color_ = 0, depth_ = 0;
  int w_ = 0, h_ = 0;
};

}  // namespace fe
