/*
 * Scans label text for tags and turns it into plain text or coloured runs. ColorRuns drives the
 * work: at each '<' it asks ReadRichTag for a tag, passes a colour tag's value to ParseColor and
 * keeps the open colours on a stack. StripRichText joins those runs, so both results hold the same
 * characters.
 */
#include "engine/ui/RichText.h"

#include <array>
#include <cctype>
#include <charconv>
#include <utility>

namespace eng {

namespace {

std::string Lower(std::string_view s) {
  std::string o(s);
  // The cast matters: std::tolower is undefined for negative values, which a plain char can hold
  // for non-ASCII bytes.
  for (char& c : o) c = char(std::tolower(static_cast<unsigned char>(c)));
  return o;
}

bool KnownTag(std::string_view name) {
  static constexpr std::array<std::string_view, 8> kTags{"color", "b", "i", "size", "u", "s", "material", "sup"};
  for (auto t : kTags)
    if (name == t) return true;
  return false;
}

bool Hex(std::string_view s, float& out) {
  unsigned v = 0;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v, 16);
  // from_chars stops at the first character that is not a hex digit, so "1g" would pass as 1
  // without the end check.
  if (ec != std::errc() || p != s.data() + s.size()) return false;
  // One digit is scaled by 15 and two by 255, so both "F" and "FF" give 1.0.
  out = float(v) / (s.size() == 1 ? 15.0f : 255.0f);
  return true;
}

}  // namespace

// For "<Color='red'>x" at 0 the '>' stands at 12, giving name "color", value "red" and length 13.
// Spaces are not trimmed, so "< b>" is no known tag.
RichTag ReadRichTag(std::string_view text, size_t pos) {
  RichTag t;
  if (pos >= text.size() || text[pos] != '<') return t;
  const size_t end = text.find('>', pos);
  if (end == std::string_view::npos) return t;
  std::string_view body = text.substr(pos + 1, end - pos - 1);
  if (!body.empty() && body.front() == '/') {
    t.closing = true;
    body.remove_prefix(1);
  }
  const size_t eq = body.find('=');
  t.name = Lower(body.substr(0, eq));
  if (eq != std::string_view::npos) {
    if (t.closing) return {};
    // A view into the caller's text, so it must not outlive that text.
    t.value = body.substr(eq + 1);
    if (t.value.size() >= 2 && (t.value.front() == '"' || t.value.front() == '\'') && t.value.back() == t.value.front())
      t.value = t.value.substr(1, t.value.size() - 2);
  } else if (!t.closing && t.name == "color") {
    return {};  // an opening colour tag needs its value
  }
  if (!KnownTag(t.name)) return {};
  t.length = end - pos + 1;
  return t;
}

bool ParseColor(std::string_view text, Color& out) {
  if (!text.empty() && text.front() == '#') {
    std::string_view h = text.substr(1);
    // Channels are parsed into a local, so out keeps its old value when a later digit is bad.
    // Without alpha digits, c.a keeps Color's default.
    Color c;
    const std::array<float*, 4> ch{&c.r, &c.g, &c.b, &c.a};
    if (h.size() == 3 || h.size() == 4) {
      for (size_t i = 0; i < h.size(); ++i)
        if (!Hex(h.substr(i, 1), *ch[i])) return false;
    } else if (h.size() == 6 || h.size() == 8) {
      for (size_t i = 0; i < h.size() / 2; ++i)
        if (!Hex(h.substr(i * 2, 2), *ch[i])) return false;
    } else {
      return false;
    }
    out = c;
    return true;
  }
  static const std::array<std::pair<std::string_view, Color>, 9> kNames{{
      {"red", {1, 0, 0, 1}}, {"green", {0, 0.5f, 0, 1}}, {"blue", {0, 0, 1, 1}},
      {"white", {1, 1, 1, 1}}, {"black", {0, 0, 0, 1}}, {"yellow", {1, 0.92f, 0.016f, 1}},
      {"orange", {1, 0.65f, 0, 1}}, {"grey", {0.5f, 0.5f, 0.5f, 1}}, {"gray", {0.5f, 0.5f, 0.5f, 1}},
  }};
  const std::string n = Lower(text);
  for (const auto& [name, c] : kNames)
    if (n == name) {
      out = c;
      return true;
    }
  return false;
}

// "a<color=red>b</color>c" gives "a" uncoloured, "b" red and "c" uncoloured. Empty runs are not
// stored.
std::vector<TextRun> ColorRuns(std::string_view text) {
  std::vector<TextRun> runs;
  std::vector<Color> stack;
  TextRun cur;
  auto flush = [&] {
    if (!cur.text.empty()) runs.push_back(cur);
    cur.text.clear();
    cur.colored = !stack.empty();
    if (!stack.empty()) cur.color = stack.back();
    else cur.color = Color{};
  };
  for (size_t i = 0; i < text.size();) {
    if (text[i] == '<') {
      RichTag t = ReadRichTag(text, i);
      if (t.length) {
        if (t.name == "color") {
          Color c;
          if (!t.closing) {
            // An unreadable colour is still pushed, so its closing tag pops this entry and not an
            // outer colour.
            if (!ParseColor(t.value, c)) c = Color{};
            flush();
            stack.push_back(c);
          } else if (!stack.empty()) {
            flush();
            stack.pop_back();
          }
          // The pending text is already stored, so this call only loads the new top of the stack
          // into cur.
          flush();
        }
        // Known tags other than color are dropped without splitting the run.
        i += t.length;
        continue;
      }
    }
    cur.text += text[i++];
  }
  flush();
  return runs;
}

std::string StripRichText(std::string_view text) {
  std::string out;
  for (const TextRun& r : ColorRuns(text)) out += r.text;
  return out;
}

}  // namespace eng
