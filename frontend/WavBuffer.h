#pragma once
// A RIFF/WAVE file image in memory around mono 16-bit PCM, for SDL_mixer to load and convert
// to the device's format.
#include <cstdint>
#include <vector>

namespace fe {

std::vector<uint8_t> MakeWav(const std::vector<int16_t>& samples, int sampleRate);

}  // namespace fe
