/*
 * Checks single values from JSON data: whole numbers against an inclusive range, with out written
 * only on success, and texts for their length in bytes and for control characters, where an empty
 * result means no problem.
 */
#include "content/DataChecks.h"

namespace content {

bool WholeInRange(const nlohmann::json& v, int64_t lo, int64_t hi, int& out) {
  // A range wider than int is refused whatever the value, so the casts below lose nothing.
  if (!v.is_number_integer() || lo < INT32_MIN || hi > INT32_MAX) return false;
  if (v.is_number_unsigned()) {
    const uint64_t u = v.get<uint64_t>();
    if (hi < 0 || u > uint64_t(hi) || int64_t(u) < lo) return false;
    out = int(u);
    return true;
  }
  const int64_t s = v.get<int64_t>();
  if (s < lo || s > hi) return false;
  out = int(s);
  return true;
}

bool WholeInRange(const nlohmann::json& v, int64_t lo, int64_t hi, int64_t& out) {
  if (!v.is_number_integer()) return false;
  // Compared as unsigned first: 18446744073709551615 read as int64_t would become -1 and could
  // pass as in range.
  if (v.is_number_unsigned()) {
    const uint64_t u = v.get<uint64_t>();
    if (hi < 0 || u > uint64_t(hi) || int64_t(u) < lo) return false;
    out = int64_t(u);
    return true;
  }
  const int64_t s = v.get<int64_t>();
  if (s < lo || s > hi) return false;
  out = s;
  return true;
}

std::string TextProblem(const std::string& text, size_t maxBytes) {
  if (text.size() > maxBytes) return "is longer than " + std::to_string(maxBytes) + " bytes";
  for (size_t i = 0; i < text.size(); ++i) {
    // Bytes of non-ASCII UTF-8 letters are above 0x7f; as a signed char they would be negative and
    // count as control characters.
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c < 0x20 || c == 0x7f) return "holds a control character at byte " + std::to_string(i);
  }
  return {};
}

}  // namespace content
