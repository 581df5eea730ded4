#pragma once
// A text label. The text is kept exactly as set, rich-text tags included; the window draws
// DrawText() (tags stripped) or Runs() (coloured runs). A label that shows what a player typed
// turns richText off: its text is then drawn as it stands, tags and all.
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/ui/RichText.h"

namespace eng {

class Text : public Behaviour<Text> {
 public:
  enum class Align { Left, Center, Right };

  std::string text;
  Color color = Color::White();
  float fontSize = 36.0f;  // reference units
  Align align = Align::Center;
  bool richText = true;  // off: plain text, no tag is read

  std::string DrawText() const { return richText ? StripRichText(text) : text; }
  std::vector<TextRun> Runs() const {
    if (!richText) return {TextRun{text, color, false}};
    return ColorRuns(text);
  }
};

}  // namespace eng
