#pragma once
// Bytes from the system's entropy (getrandom). Ids and unseeded runs draw from here, so that no
// two processes repeat each other, whatever the game's random source was seeded with.
#include <cstddef>
#include <cstdint>

namespace eng {

// Fills out with n bytes. With no entropy to be had the process stops rather than hand out
// bytes that could repeat.
void FillFromEntropy(void* out, size_t n);
uint64_t EntropyBits();

}  // namespace eng
