#pragma once
// The SDL2 window with its OpenGL 3.3 core context. Resizable; F11 toggles desktop full screen.
#include <SDL.h>

namespace fe {

class Window {
 public:
  Window() = default;
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // False (with the reason logged) when SDL, the window or the GL context cannot be created.
  bool Open(const char* title, int w, int h, bool vsync);
  void ToggleFullscreen();
  // False when the driver cannot sync to the display.
  bool SetVsync(bool on);
  void Swap() { SDL_GL_SwapWindow(window_); }
  // Drawable size in pixels.
  int width() const;
  int height() const;
  SDL_Window* sdl() const { return window_; }
  SDL_GLContext context() const { return context_; }

 private:
  SDL_Window* window_ = nullptr;
  SDL_GLContext context_ = nullptr;
  bool fullscreen_ = false;
  int vsync_ = -1;
};

}  // namespace fe
