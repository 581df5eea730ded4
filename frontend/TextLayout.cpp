/*
 * Measures styled text word by word with the fonts it will be drawn in, and stores the result as
 * lines of positioned pieces. The constructor does the work in two passes: the first breaks the
 * runs into lines, the second trims, stacks and sums them. Draw then only aligns the finished
 * block in the box, so one layout can be drawn repeatedly.
 */
#include "frontend/TextLayout.h"

#include <algorithm>
#include <cfloat>

namespace fe {
namespace {

float Width(ImFont* f, float px, const std::string& s) {
  return f->CalcTextSizeA(px, FLT_MAX, 0.0f, s.data(), s.data() + s.size()).x;
}

}  // namespace

TextLayout::TextLayout(const Fonts& fonts, const std::vector<StyledRun>& runs, const TextBox& box) : box_(box) {
  const float maxW = box.max.x - box.min.x;
  lines_.emplace_back();
  auto newLine = [&] { lines_.emplace_back(); };
  for (const StyledRun& r : runs) {
    const float px = std::max(1.0f, r.size * box.scale);
    if (r.lineBreak) {
      // The break's own size gives height to a line without words, so consecutive breaks leave
      // blank lines.
      lines_.back().height = std::max(lines_.back().height, px);
      newLine();
      continue;
    }
    ImFont* font = fonts.Pick(r.bold, px);
    fonts.Want(r.text);
    ImU32 col = ImGui::ColorConvertFloat4ToU32({r.color.r, r.color.g, r.color.b, 1.0f});
    // Words with their following spaces, so a wrap never starts a line with a blank.
    size_t i = 0;
    while (i < r.text.size()) {
      size_t j = r.text.find(' ', i);
      j = j == std::string::npos ? r.text.size() : r.text.find_first_not_of(' ', j);
      if (j == std::string::npos) j = r.text.size();
      std::string word = r.text.substr(i, j - i);
      i = j;
      float w = Width(font, px, word);
      // For a word of blanks find_last_not_of gives npos, and npos + 1 wraps to 0, which leaves an
      // empty string.
      std::string trimmed = word.substr(0, word.find_last_not_of(' ') + 1);
      float wTrim = Width(font, px, trimmed);
      Line* line = &lines_.back();
      // The word is tested without its trailing blanks. With maxW 100 and a line of 80, a word 24
      // wide, 20 trimmed, still fits. A word wider than the box stays whole and overflows, as an
      // empty line never wraps.
      if (box.wrap && !line->pieces.empty() && line->width + wTrim > maxW + 0.5f) {
        newLine();
        line = &lines_.back();
      }
      Piece p{word, font, px, col, r.color.a, line->width, w};
      line->pieces.push_back(p);
      line->width += w;
      line->height = std::max(line->height, px);
    }
  }
  float y = 0;
  for (Line& l : lines_) {
    // Trailing blanks take no room when aligning.
    if (!l.pieces.empty()) {
      Piece& last = l.pieces.back();
      std::string t = last.text.substr(0, last.text.find_last_not_of(' ') + 1);
      l.width -= last.width - Width(last.font, last.px, t);
    }
    // Height is still 0 only on a last line that received no words, as after a final break.
    if (l.height == 0) l.height = (runs.empty() ? 1.0f : runs.back().size) * box.scale;
    l.top = y;
    y += l.height * 1.15f;
    size_.x = std::max(size_.x, l.width);
  }
  // The spacing below the last line does not count: two lines of 20 have tops 0 and 23, y ends at
  // 46, and the height is 43.
  size_.y = lines_.empty() ? 0 : y - lines_.back().height * 0.15f;
}

void TextLayout::Draw(ImDrawList* dl, float alpha, float shadow) const {
  const float boxW = box_.max.x - box_.min.x, boxH = box_.max.y - box_.min.y;
  const float y0 = box_.min.y + (boxH - size_.y) * box_.alignY;
  for (const Line& l : lines_) {
    const float x0 = box_.min.x + (boxW - l.width) * box_.alignX;
    for (const Piece& p : l.pieces) {
      // Smaller pieces drop by 0.8 of the height difference to sit near a common baseline: size 20
      // in a line of 30 moves down 8.
      ImVec2 at(x0 + p.x, y0 + l.top + (l.height - p.px) * 0.8f);
      float a = alpha * p.alpha;
      ImVec4 c = ImGui::ColorConvertU32ToFloat4(p.color);
      // A drop shadow lifts light text off busy backgrounds; dark text needs none.
      const float luma = 0.3f * c.x + 0.59f * c.y + 0.11f * c.z;
      if (shadow > 0.0f && luma > 0.5f)
        dl->AddText(p.font, p.px, {at.x + shadow, at.y + shadow}, IM_COL32(0, 0, 0, static_cast<int>(150 * a)),
                    p.text.c_str());
      c.w = a;
      dl->AddText(p.font, p.px, at, ImGui::ColorConvertFloat4ToU32(c), p.text.c_str());
    }
  }
}

}  // namespace fe
