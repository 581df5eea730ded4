#include "frontend/RichText.h"

#include <cctype>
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

std::string Lower(std::string_view s) {
  std::string o(s);
  for (char& c : o) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return o;
}

// Reads a tag at the start of s, or kind None. The tags known here are the UI model's (see
// engine/ui/RichText.h), so what the window draws matches Text::DrawText(); <u>, <s>, <sup> and
// <material> are taken out without a look of their own.
Tag ReadTag(std::string_view s) {
  Tag t;
  size_t end = s.find('>');
  if (s.empty() || s[0] != '<' || end == std::string_view::npos) return t;
  std::string_view body = s.substr(1, end - 1);
  if (!body.empty() && body[0] == '/') {
    t.closing = true;
    body.remove_prefix(1);
  }
  std::string_view value;
  bool hasValue = false;
  std::string name = Lower(body);
  if (size_t eq = body.find('='); eq != std::string_view::npos) {
    name = Lower(body.substr(0, eq));
    value = body.substr(eq + 1);
    hasValue = true;
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
      value = value.substr(1, value.size() - 2);
  }
  if (t.closing && hasValue) return {};
  t.length = end + 1;
  if (name == "b") t.kind = TagKind::Bold;
  else if (name == "i") t.kind = TagKind::Italic;
  else if (name == "u" || name == "s" || name == "sup" || name == "material") t.kind = TagKind::Other;
  else if (name == "color") {
    if (!t.closing) {
      if (!hasValue) return {};
      if (!eng::ParseColor(value, t.color)) t.color = eng::Color{};  // a bad colour draws white
    }
    t.kind = TagKind::Color;
  } else if (name == "size") {
    t.kind = TagKind::Size;
    if (!t.closing) {
      float v = 0;
      auto r = std::from_chars(value.data(), value.data() + value.size(), v);
      t.size = (r.ec == std::errc() && r.ptr == value.data() + value.size() && v > 0) ? v : 0.0f;
    }
  }
  return t.kind == TagKind::None ? Tag{} : t;
}

}  // namespace

std::vector<StyledRun> ParseRichText(std::string_view text, eng::Color baseColor, float baseSize, bool baseBold) {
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
    if (c == '<') {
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

}  // namespace fe
