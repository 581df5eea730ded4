/*
 * Makes ids as text and checks the form of given ones. Ids queued in advance go out first, in
 * order and unchecked; once the queue is empty, each id is formatted from 128 fresh bits.
 */
#include "engine/core/Guid.h"

#include <cstdint>

#include "engine/core/Engine.h"
#include "engine/core/Entropy.h"

namespace eng {

namespace {
bool IsDash(size_t i) { return i == 8 || i == 13 || i == 18 || i == 23; }
}  // namespace

std::string GuidSource::Next() {
  if (!scripted_.empty()) {
    std::string id = std::move(scripted_.front());
    scripted_.pop_front();
    return id;
  }
  uint64_t words[2];
  FillFromEntropy(words, sizeof words);
  uint64_t hi = words[0];
  uint64_t lo = words[1];
  hi = (hi & ~0xF000ull) | 0x4000ull;                          // version 4
  lo = (lo & ~(0xC000ull << 48)) | (0x8000ull << 48);          // variant 10xx
  static const char kHex[] = "0123456789abcdef";
  std::string out;
  out.reserve(36);
  for (int i = 0; i < 32; ++i) {
    // Counts digits, not characters: dashes before digits 8, 12, 16 and 20 land at text positions
    // 8, 13, 18 and 23, where IsDash expects them.
    if (i == 8 || i == 12 || i == 16 || i == 20) out += '-';
    uint64_t word = i < 16 ? hi : lo;
    int shift = 60 - 4 * (i % 16);
    out += kHex[(word >> shift) & 0xF];
  }
  return out;
}

std::string NewGuid() { return Engine::Get().guids.Next(); }

// Checks form only: any hex digit passes in the version and variant places.
bool IsGuid(const std::string& text) {
  if (text.size() != 36) return false;
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (IsDash(i) ? c != '-' : !((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  }
  return true;
}

}  // namespace eng
