#pragma once
// Rich-text tags as the HUD texts carry them, with their looks: <b>, <color=#RRGGBB[AA]> or a
// colour name, <size=N> (reference pixels), each closed by its </tag>. The set of tags and what
// counts as one follow the UI model's, so the drawn text equals Text::DrawText().
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/ui/Text.h"

namespace fe {

struct StyledRun {
  std::string text;  // no line breaks inside a run
  eng::Color color;
  float size = 0.0f;
  bool bold = false;
  bool italic = false;
  bool lineBreak = false;  // a run that only ends the line
};

std::vector<StyledRun> ParseRichText(std::string_view text, eng::Color baseColor, float baseSize, bool baseBold = false);
// A label as the window draws it: rich text, or with the label's richText off its text as it
// stands (typed text: a "<size=900>" in it is text), cut only at line breaks.
std::vector<StyledRun> LabelRuns(const eng::Text& label);

}  // namespace fe
