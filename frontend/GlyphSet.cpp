#include "frontend/GlyphSet.h"

#include <imgui_internal.h>

namespace fe {

GlyphSet::GlyphSet() {
  for (ImWchar c = 0x20; c <= 0x7E; ++c) chars_.insert(c);
}

void GlyphSet::Want(const char* begin, const char* end) {
  for (const char* p = begin; p < end && *p;) {
    // Plain ASCII is always there; the decoder is for the rest.
    if (static_cast<unsigned char>(*p) < 0x80) {
      ++p;
      continue;
    }
    unsigned int c = 0;
    const int n = ImTextCharFromUtf8(&c, p, end);
    p += n > 0 ? n : 1;
    // Bad or cut UTF-8 decodes as the replacement character, which draws as the fallback glyph.
    if (c >= 0x20 && c <= IM_UNICODE_CODEPOINT_MAX && c != IM_UNICODE_CODEPOINT_INVALID &&
        chars_.insert(static_cast<ImWchar>(c)).second)
      changed_ = true;
  }
}

bool GlyphSet::TakeChanged() {
  const bool was = changed_;
  changed_ = false;
  return was;
}

const ImWchar* GlyphSet::Ranges() {
  ranges_.clear();
  for (ImWchar c : chars_) {
    if (!ranges_.empty() && ranges_.back() + 1 == c) {
      ranges_.back() = c;
    } else {
      ranges_.push_back(c);
      ranges_.push_back(c);
    }
  }
  ranges_.push_back(0);
  return ranges_.data();
}

}  // namespace fe
