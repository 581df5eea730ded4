/*
 * Checks UTF-8 byte by byte and filters text down to whole characters that are not controls;
 * CleanTypedText walks the string with Utf8CharLength and lets IsTypedChar judge each character
 * found.
 */
#include "engine/ui/TypedText.h"

namespace eng {

namespace {

bool InRange(std::string_view s, size_t i, unsigned char lo, unsigned char hi) {
  if (i >= s.size()) return false;
  const auto b = static_cast<unsigned char>(s[i]);
  return b >= lo && b <= hi;
}

}  // namespace

size_t Utf8CharLength(std::string_view s, size_t pos) {
  if (pos >= s.size()) return 0;
  const auto lead = static_cast<unsigned char>(s[pos]);
  if (lead < 0x80) return 1;
  // The second byte's range depends on the lead: that is what refuses overlong forms, surrogates
  // and codes past U+10FFFF.
  unsigned char lo = 0x80, hi = 0xBF;
  size_t n = 0;
  // C0 and C1 are left out as leads: they could only encode values below 0x80 in overlong form.
  if (lead >= 0xC2 && lead <= 0xDF) {
    n = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    n = 3;
    if (lead == 0xE0) lo = 0xA0;
    if (lead == 0xED) hi = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    n = 4;
    if (lead == 0xF0) lo = 0x90;
    if (lead == 0xF4) hi = 0x8F;
  } else {
    return 0;
  }
  if (!InRange(s, pos + 1, lo, hi)) return 0;
  for (size_t k = 2; k < n; ++k)
    if (!InRange(s, pos + k, 0x80, 0xBF)) return 0;
  return n;
}

bool IsTypedChar(std::string_view c) {
  // Comparing with the full size rejects a valid character followed by more bytes, and makes c[1]
  // below readable when the lead is 0xC2.
  if (c.empty() || Utf8CharLength(c, 0) != c.size()) return false;
  const auto b0 = static_cast<unsigned char>(c[0]);
  if (b0 < 0x20 || b0 == 0x7F) return false;                                     // C0, DEL
  if (b0 == 0xC2 && static_cast<unsigned char>(c[1]) <= 0x9F) return false;      // C1: U+0080..U+009F
  return true;
}

std::string CleanTypedText(std::string_view s) {
  std::string out;
  for (size_t i = 0; i < s.size();) {
    const size_t n = Utf8CharLength(s, i);
    if (n == 0) {
      // Moving one byte only keeps what follows a cut sequence: E2 82 41 loses two bytes and keeps
      // 'A'.
      ++i;  // a byte of no whole character
      continue;
    }
    if (IsTypedChar(s.substr(i, n))) out.append(s.substr(i, n));
    i += n;
  }
  return out;
}

}  // namespace eng
