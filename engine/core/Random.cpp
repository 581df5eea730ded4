/*
 * Hands out scripted numbers first, then draws from the seeded generator; the static calls share
 * the current engine's instance.
 */
#include "engine/core/Random.h"

#include "engine/core/Engine.h"

namespace eng {

int Random::NextInt(int a, int b) {
  // A scripted value is returned as it is, even outside [a, b), and does not advance the
  // generator.
  if (!ints_.empty()) {
    int v = ints_.front();
    ints_.pop_front();
    return v;
  }
  if (b <= a) return a;
  // The distribution includes both ends, so b - 1 keeps b out.
  std::uniform_int_distribution<int> d(a, b - 1);
  return d(gen_);
}

float Random::NextValue() {
  if (!values_.empty()) {
    float v = values_.front();
    values_.pop_front();
    return v;
  }
  // 24 random bits over 2^24 - 1 so that both 0 and 1 can come out.
  return float(gen_() >> 40) / float((1u << 24) - 1);
}

uint64_t Random::NextBits() { return gen_(); }

int Random::Range(int a, int b) { return Engine::Get().random.NextInt(a, b); }
float Random::Range(float a, float b) { return a + (b - a) * Engine::Get().random.NextValue(); }
float Random::Value() { return Engine::Get().random.NextValue(); }
// Keeps the low 32 bits of one draw, which advances the shared sequence.
std::mt19937 Random::NewGenerator() { return std::mt19937(uint32_t(Engine::Get().random.NextBits())); }

}  // namespace eng
