#pragma once
// Rich-text tags of the kind labels carry ("<color=#14EE00>$</color>", <b>, <i>, <size=..>).
// Labels keep them verbatim; these helpers serve drawing.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"

namespace eng {

struct TextRun {
  std::string text;
  Color color;
  bool colored = false;  // false: the label's own colour
};

// A tag standing at text[pos]: its length (0 when what stands there is not a known tag:
// color, b, i, size, u, s, material, sup), whether it closes, its name in lower case and its
// value with any quotes taken off. An opening colour tag needs a value; a closing tag has none.
struct RichTag {
  size_t length = 0;
  bool closing = false;
  std::string name;
  std::string_view value;
};
RichTag ReadRichTag(std::string_view text, size_t pos);

// The text without its tags. Anything that is not a known tag stays ("a < b" stays as is).
std::string StripRichText(std::string_view text);
// The stripped text cut into runs of one colour, innermost <color> winning.
std::vector<TextRun> ColorRuns(std::string_view text);
// "#RGB", "#RRGGBB", "#RRGGBBAA" or a few names (red, green, blue, white, black, yellow, ...).
bool ParseColor(std::string_view text, Color& out);

}  // namespace eng
