/*
 * Builds the 44-byte header and the samples in one buffer allocated at its final size. Writer
 * advances an index through it, so the calls in MakeWav must follow the format's field order and
 * add up to that size.
 */
#include "frontend/WavBuffer.h"

#include <cstring>

namespace fe {
namespace {

// Writes by index into a buffer sized up front (GCC 12 flags push_back/insert here in -O3).
struct Writer {
  std::vector<uint8_t>& b;
  size_t at = 0;
  void U32(uint32_t v) {
    // Lowest byte first on any host, as RIFF requires: 0x01020304 is written as 04 03 02 01.
    for (int i = 0; i < 4; ++i) b[at++] = static_cast<uint8_t>(v >> (8 * i));
  }
  void U16(uint16_t v) {
    b[at++] = static_cast<uint8_t>(v);
    b[at++] = static_cast<uint8_t>(v >> 8);
  }
  void Tag(const char* t) {
    for (int i = 0; i < 4; ++i) b[at++] = static_cast<uint8_t>(t[i]);
  }
};

}  // namespace

std::vector<uint8_t> MakeWav(const std::vector<int16_t>& samples, int sampleRate) {
  const auto dataBytes = static_cast<uint32_t>(samples.size() * 2);
  std::vector<uint8_t> b(44 + size_t(dataBytes));
  Writer w{b};
  w.Tag("RIFF");
  // Counts what follows this field: 100 samples give 200 data bytes, a size of 236 here and a
  // buffer of 244.
  w.U32(36 + dataBytes);
  w.Tag("WAVE");
  w.Tag("fmt ");
  w.U32(16);
  w.U16(1);  // PCM
  w.U16(1);  // mono
  w.U32(static_cast<uint32_t>(sampleRate));
  w.U32(static_cast<uint32_t>(sampleRate) * 2);
  w.U16(2);
  w.U16(16);
  w.Tag("data");
  w.U32(dataBytes);
  for (int16_t s : samples) w.U16(static_cast<uint16_t>(s));
  return b;
}

}  // namespace fe
