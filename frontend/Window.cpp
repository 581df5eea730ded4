/*
 * Owns the SDL window and its OpenGL context from Open until destruction. Open has to succeed
 * before the other calls are of use, since they work on the window or the current context. When it
 * fails halfway, what it had created stays in the members and the destructor releases it.
 */
#include "frontend/Window.h"

#include <string>

#include <epoxy/gl.h>

#include "engine/core/Log.h"

namespace fe {

Window::~Window() {
  // The context goes before the window it was created for.
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool Window::Open(const char* title, int w, int h, bool vsync) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    eng::Log::Error(std::string("no video: ") + SDL_GetError());
    return false;
  }
  // SDL reads these attributes when it creates the window and the context, so they must be set
  // beforehand.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  window_ = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                             SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window_) {
    eng::Log::Error(std::string("cannot open the window: ") + SDL_GetError());
    return false;
  }
  context_ = SDL_GL_CreateContext(window_);
  if (!context_) {
    eng::Log::Error(std::string("no OpenGL 3.3 core context: ") + SDL_GetError());
    return false;
  }
  // The swap interval and glGetString below both act on the current context.
  SDL_GL_MakeCurrent(window_, context_);
  SetVsync(vsync);
  eng::Log::Info(std::string("OpenGL ") + reinterpret_cast<const char*>(glGetString(GL_VERSION)) + " on " +
                 reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
  return true;
}

bool Window::SetVsync(bool on) {
  // vsync_ starts at -1, so the first call reaches the driver whichever way it asks.
  if (vsync_ == (on ? 1 : 0)) return true;
  bool ok = SDL_GL_SetSwapInterval(on ? 1 : 0) == 0;
  // A refused request for sync is recorded as off, so asking again tries the driver again.
  vsync_ = ok ? (on ? 1 : 0) : 0;
  return ok;
}

void Window::ToggleFullscreen() {
  fullscreen_ = !fullscreen_;
  SDL_SetWindowFullscreen(window_, fullscreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

int Window::width() const {
  int w = 0, h = 0;
  // On a high-DPI display the drawable can have more pixels than the window's own size says.
  SDL_GL_GetDrawableSize(window_, &w, &h);
  return w;
}

int Window::height() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window_, &w, &h);
  return h;
}

}  // namespace fe
