#include "frontend/RichText.h"

#include <charconv>

#include "engine/ui/RichText.h"

namespace fe {
namespace {

struct Style {
  eng::Color color;
  float size;
  bool bold, italic;
};

enum class TagKind { None, Bold, Italic, Color, Size, Other };

struct Tag {
  TagKind kind = TagKind::None;
  bool closing = false;
  eng::Color color;
  float size = 0;
  size_t length = 0;
};

// Reads a tag at the start of s, or kind None. Which texts are tags is the UI model's rule
// (eng::ReadRichTag), so what the window draws matches Text::DrawText(); <u>, <s>, <sup> and
// <material> are taken out without a look of their own.
Tag ReadTag(std::string_view s) {
  const eng::RichTag r = eng::ReadRichTag(s, 0);
  Tag t;
  if (!r.length) return t;
  t.closing = r.closing;
  t.length = r.length;
  if (r.name == "b") {
    t.kind = TagKind::Bold;
  } else if (r.name == "i") {
    t.kind = TagKind::Italic;
  } else if (r.name == "color") {
    t.kind = TagKind::Color;
    if (!t.closing && !eng::ParseColor(r.value, t.color)) t.color = eng::Color{};  // a bad colour draws white
  } else if (r.name == "size") {
    t.kind = TagKind::Size;
    if (!t.closing) {
      float v = 0;
      auto res = std::from_chars(r.value.data(), r.value.data() + r.value.size(), v);
      t.size = (res.ec == std::errc() && res.ptr == r.value.data() + r.value.size() && v > 0) ? v : 0.0f;
    }
  } else {
    t.kind = TagKind::Other;
  }
  return t;
}

std::vector<StyledRun> Parse(std::string_view text, eng::Color baseColor, float baseSize, bool baseBold, bool tags) {
  std::vector<StyledRun> runs;
  std::vector<Tag> open;  // innermost last
  auto style = [&] {
    Style s{baseColor, baseSize, baseBold, false};
    for (const Tag& t : open) {
      if (t.kind == TagKind::Bold) s.bold = true;
      if (t.kind == TagKind::Italic) s.italic = true;
      if (t.kind == TagKind::Color) s.color = t.color;
      if (t.kind == TagKind::Size && t.size > 0) s.size = t.size;
    }
    return s;
  };
  std::string cur;
  auto flush = [&] {
    if (cur.empty()) return;
    Style s = style();
    runs.push_back({cur, s.color, s.size, s.bold, s.italic, false});
    cur.clear();
  };
  for (size_t i = 0; i < text.size();) {
    char c = text[i];
    if (c == '\n') {
      flush();
      Style s = style();
      runs.push_back({"", s.color, s.size, false, false, true});
      ++i;
      continue;
    }
    if (tags && c == '<') {
      Tag t = ReadTag(text.substr(i));
      if (t.kind != TagKind::None) {
        flush();
        if (!t.closing) {
          open.push_back(t);
        } else {
          // Close the innermost open tag of this kind; a stray closing tag does nothing.
          for (size_t k = open.size(); k-- > 0;)
            if (open[k].kind == t.kind) {
              open.erase(open.begin() + static_cast<std::ptrdiff_t>(k));
              break;
            }
        }
        i += t.length;
        continue;
      }
    }
    cur += c;
    ++i;
  }
  flush();
  return runs;
}

}  // namespace

std::vector<StyledRun> ParseRichText(std::string_view text, eng::Color baseColor, float baseSize, bool baseBold) {
  return Parse(text, baseColor, baseSize, baseBold, true);
}

std::vector<StyledRun> LabelRuns(const eng::Text& label) {
  return Parse(label.text, label.color, label.fontSize, false, label.richText);
}

}  // namespace fe
