#include "frontend/RichText.h"

#include <array>
#include <charconv>
#include <optional>
#include <utility>

namespace fe {
namespace {

std::optional<int> Hex(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return std::nullopt;
}

std::optional<eng::Color> ParseColor(std::string_view v) {
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) v = v.substr(1, v.size() - 2);
  if (!v.empty() && v[0] == '#') {
    v.remove_prefix(1);
    if (v.size() != 6 && v.size() != 8 && v.size() != 3 && v.size() != 4) return std::nullopt;
    std::array<float, 4> ch{1, 1, 1, 1};
    const bool shortForm = v.size() <= 4;
    for (size_t i = 0; i < (shortForm ? v.size() : v.size() / 2); ++i) {
      auto hi = Hex(v[shortForm ? i : 2 * i]);
      auto lo = Hex(v[shortForm ? i : 2 * i + 1]);
      if (!hi || !lo) return std::nullopt;
      ch[i] = static_cast<float>(*hi * 16 + *lo) / 255.0f;
    }
    return eng::Color{ch[0], ch[1], ch[2], ch[3]};
  }
  static const std::pair<std::string_view, eng::Color> kNames[] = {
      {"white", {1, 1, 1, 1}},        {"black", {0, 0, 0, 1}},        {"red", {1, 0, 0, 1}},
      {"green", {0, 0.5f, 0, 1}},     {"lime", {0, 1, 0, 1}},         {"blue", {0, 0, 1, 1}},
      {"yellow", {1, 1, 0, 1}},       {"orange", {1, 0.65f, 0, 1}},   {"cyan", {0, 1, 1, 1}},
      {"magenta", {1, 0, 1, 1}},      {"grey", {0.5f, 0.5f, 0.5f, 1}}, {"gray", {0.5f, 0.5f, 0.5f, 1}},
      {"purple", {0.5f, 0, 0.5f, 1}}, {"brown", {0.65f, 0.16f, 0.16f, 1}}};
  for (const auto& [name, c] : kNames)
    if (v == name) return c;
  return std::nullopt;
}

struct Style {
  eng::Color color;
  float size;
  bool bold, italic;
};

enum class TagKind { None, Bold, Italic, Color, Size };

struct Tag {
  TagKind kind = TagKind::None;
  bool closing = false;
  eng::Color color;
  float size = 0;
  size_t length = 0;
};

// Reads a recognised tag at the start of s, or kind None.
Tag ReadTag(std::string_view s) {
  Tag t;
  size_t end = s.find('>');
  if (s.empty() || s[0] != '<' || end == std::string_view::npos) return t;
  std::string_view body = s.substr(1, end - 1);
  t.length = end + 1;
  if (!body.empty() && body[0] == '/') {
    t.closing = true;
    body.remove_prefix(1);
  }
  std::string_view name = body, value;
  if (size_t eq = body.find('='); eq != std::string_view::npos) {
    name = body.substr(0, eq);
    value = body.substr(eq + 1);
  }
  if (t.closing && !value.empty()) return {};
  if (name == "b" && value.empty()) t.kind = TagKind::Bold;
  else if (name == "i" && value.empty()) t.kind = TagKind::Italic;
  else if (name == "color") {
    if (!t.closing) {
      auto c = ParseColor(value);
      if (!c) return {};
      t.color = *c;
    }
    t.kind = TagKind::Color;
  } else if (name == "size") {
    if (!t.closing) {
      if (!value.empty() && value.back() == '%') return {};
      float v = 0;
      auto r = std::from_chars(value.data(), value.data() + value.size(), v);
      if (r.ec != std::errc() || r.ptr != value.data() + value.size() || v <= 0) return {};
      t.size = v;
    }
    t.kind = TagKind::Size;
  }
  return t.kind == TagKind::None ? Tag{} : t;
}

}  // namespace

std::vector<TextRun> ParseRichText(std::string_view text, eng::Color baseColor, float baseSize, bool baseBold) {
  std::vector<TextRun> runs;
  std::vector<Tag> open;  // innermost last
  auto style = [&] {
    Style s{baseColor, baseSize, baseBold, false};
    for (const Tag& t : open) {
      if (t.kind == TagKind::Bold) s.bold = true;
      if (t.kind == TagKind::Italic) s.italic = true;
      if (t.kind == TagKind::Color) s.color = t.color;
      if (t.kind == TagKind::Size) s.size = t.size;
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

std::string StripRichText(std::string_view text) {
  std::string out;
  for (const TextRun& r : ParseRichText(text, {}, 1.0f)) out += r.lineBreak ? "\n" : r.text;
  return out;
}

}  // namespace fe
