#pragma once
// The characters the font atlas holds. It starts with printable ASCII, which is all the game's
// own texts use; a text with another character asks for it, and the atlas is built again with it
// before the next frame. A character is asked for once, whether or not the font file has it.
#include <set>
#include <vector>

#include <imgui.h>

namespace fe {

class GlyphSet {
 public:
  GlyphSet();
  // Asks for every character of a UTF-8 text that the set lacks.
  void Want(const char* begin, const char* end);
  // True once when something was asked for since the last call.
  bool TakeChanged();
  // ImGui's glyph ranges: pairs of first and last, ended by 0. Valid until the set changes.
  const ImWchar* Ranges();

 private:
  std::set<ImWchar> chars_;
  std::vector<ImWchar> ranges_;
  bool changed_ = false;
};

}  // namespace fe
