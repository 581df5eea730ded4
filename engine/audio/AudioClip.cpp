/*
 * Builds clips in memory: a bare name and length, or a sine tone that fades linearly to silence.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace eng {

std::shared_ptr<AudioClip> AudioClip::Make(std::string name, float duration) {
  auto c = std::make_shared<AudioClip>();
  c->name = std::move(name);
  c->duration = std::max(0.0f, duration);
  return c;
}

std::shared_ptr<AudioClip> AudioClip::Tone(std::string name, float duration, float frequency, float gain) {
  auto c = Make(std::move(name), duration);
  // Make has already raised a negative duration to 0, so the cast never sees one; 0.5 s at 44100
  // Hz gives 22050 samples.
  const size_t n = size_t(c->duration * float(c->sampleRate));
  c->samples.resize(n);
  for (size_t i = 0; i < n; ++i) {
    const float t = float(i) / float(c->sampleRate);
    const float env = 1.0f - float(i) / float(n);
    const float v = std::sin(2.0f * std::numbers::pi_v<float> * frequency * t) * gain * env;
    c->samples[i] = int16_t(std::clamp(v, -1.0f, 1.0f) * 32767.0f);
  }
  return c;
}

}  // namespace eng
