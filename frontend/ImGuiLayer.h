#pragma once
// Dear ImGui on the SDL2 and OpenGL 3 backends, with the DejaVu fonts the HUD draws with.
#include <string>

#include <SDL.h>

#include "frontend/GlyphSet.h"

struct ImFont;

namespace fe {

struct Fonts {
  ImFont* regular = nullptr;  // small texts
  ImFont* bold = nullptr;
  ImFont* regularLarge = nullptr;  // titles and big numbers
  ImFont* boldLarge = nullptr;
  // The font to draw a text of `px` pixels with: the large atlas above a threshold.
  ImFont* Pick(bool isBold, float px) const;
  // Asks for the characters of a text to be drawn that the atlas lacks (from the next frame on).
  void Want(const std::string& utf8) const;
  GlyphSet* glyphs = nullptr;
};

class ImGuiLayer {
 public:
  static constexpr float kBaseSize = 24.0f;
  static constexpr float kLargeSize = 64.0f;

  ImGuiLayer() = default;
  ~ImGuiLayer();
  ImGuiLayer(const ImGuiLayer&) = delete;
  ImGuiLayer& operator=(const ImGuiLayer&) = delete;

  bool Init(SDL_Window* window, SDL_GLContext context);
  void ProcessEvent(const SDL_Event& e);
  void NewFrame(int w, int h);  // drawable size in pixels
  void Render();
  const Fonts& fonts() const { return fonts_; }

 private:
  void BuildFonts();

  bool ready_ = false;
  GlyphSet glyphs_;
  Fonts fonts_;
};

}  // namespace fe
