#pragma once
// Lays rich-text runs out in lines (word wrap, alignment) and draws them on an ImGui draw list.
#include <vector>

#include <imgui.h>

#include "frontend/ImGuiLayer.h"
#include "frontend/RichText.h"

namespace fe {

struct TextBox {
  ImVec2 min, max;           // pixels
  float alignX = 0.0f;       // 0 left, 0.5 centre, 1 right
  float alignY = 0.0f;       // 0 top, 0.5 middle, 1 bottom
  bool wrap = true;
  float scale = 1.0f;        // run sizes are reference pixels; this turns them into pixels
};

class TextLayout {
 public:
  TextLayout(const Fonts& fonts, const std::vector<StyledRun>& runs, const TextBox& box);
  ImVec2 size() const { return size_; }
  // Draws with every colour's alpha multiplied by `alpha`; a shadow of `shadow` pixels under it.
  void Draw(ImDrawList* dl, float alpha = 1.0f, float shadow = 0.0f) const;

 private:
  struct Piece {
    std::string text;
    ImFont* font;
    float px;
    ImU32 color;
    float alpha;
    float x, width;
  };
  struct Line {
    std::vector<Piece> pieces;
    float width = 0, height = 0, top = 0;
  };
  std::vector<Line> lines_;
  TextBox box_;
  ImVec2 size_{0, 0};
};

}  // namespace fe
