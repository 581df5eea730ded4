#pragma once
// Rich-text tags as the HUD texts carry them: <b>, <i>, <color=#RRGGBB[AA]> or a colour name,
// <size=N> (pixels at the reference resolution), each closed by its </tag>. A tag that is not
// one of these, or is malformed, stays in the text as written.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"

namespace fe {

struct TextRun {
  std::string text;  // no line breaks inside a run
  eng::Color color;
  float size = 0.0f;
  bool bold = false;
  bool italic = false;
  bool lineBreak = false;  // a run that only ends the line
};

std::vector<TextRun> ParseRichText(std::string_view text, eng::Color baseColor, float baseSize, bool baseBold = false);
// The text with its recognised tags taken out.
std::string StripRichText(std::string_view text);

}  // namespace fe
