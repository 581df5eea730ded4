/*
 * Computes the shop's sound effects and its music loop as 16-bit samples, with no audio data read
 * from disk. Effects are described as lists of voices, which one routine sums in a float buffer,
 * clamps and converts; the music mixes notes the same way with a simpler envelope of its own. Both
 * public functions keep their result in a function-local static, so the first call pays for the
 * synthesis and later calls return the same clips.
 */
#include "content/SoundBank.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace content {

namespace {

enum class Wave { Sine, Square, Noise };

// One voice of a clip: a wave that glides from f0 to f1, with a short attack and an exponential
// decay; clips are sums of voices.
struct Voice {
  Wave wave;
  // For noise these are not a pitch: they set how far the filter opens, so a falling pair makes
  // the sound duller as it goes on.
  float f0, f1;
  float start, length;  // seconds
  float gain;
  // The level falls as exp(-decay * seconds): 40 over 0.08 s leaves about 4 %, while 2 over 0.12 s
  // still leaves about 79 %.
  float decay;          // per second
};

// Voices may overlap and are added up. The duration fixes the buffer length, so a voice running
// past it is cut off before its release fade; keep start + length within the duration.
std::shared_ptr<eng::AudioClip> Synth(const char* name, float duration, std::initializer_list<Voice> voices) {
  auto clip = eng::AudioClip::Make(name, duration);
  const size_t n = size_t(duration * float(clip->sampleRate));
  std::vector<float> mix(n, 0.0f);
  // The fixed seed gives a clip the same noise on each run. The voices of one clip share the
  // generator, so reordering noise voices changes their samples.
  std::minstd_rand noise(7);
  std::uniform_real_distribution<float> uni(-1.0f, 1.0f);
  for (const Voice& v : voices) {
    float phase = 0.0f;
    float low = 0.0f;
    for (size_t i = 0; i < n; ++i) {
      const float t = float(i) / float(clip->sampleRate);
      if (t < v.start || t > v.start + v.length) continue;
      const float u = (t - v.start) / v.length;
      const float f = v.f0 + (v.f1 - v.f0) * u;
      // Phase is accumulated because the frequency glides. Taking sin(2 * pi * f * t) with the
      // changing f would overshoot: a glide from 900 to 700 Hz would end sounding at 500.
      phase += 2.0f * std::numbers::pi_v<float> * f / float(clip->sampleRate);
      float s = 0.0f;
      switch (v.wave) {
        case Wave::Sine: s = std::sin(phase); break;
        case Wave::Square: s = std::sin(phase) >= 0.0f ? 0.6f : -0.6f; break;
        case Wave::Noise:  // low-passed by f0 (a rough one-pole filter)
          // The share of the new random value taken per sample: f = 3000 gives 0.375 and 2000
          // gives 0.25. The floor of 0.02 applies below 160 and keeps the filter moving.
          low += (uni(noise) - low) * std::clamp(f / 8000.0f, 0.02f, 1.0f);
          s = low;
          break;
      }
      // Ramps of 4 ms in and 10 ms out bring the voice to zero at its ends; without them a slowly
      // decaying voice would stop with a click.
      const float attack = std::min(1.0f, (t - v.start) / 0.004f);
      const float release = std::min(1.0f, (v.start + v.length - t) / 0.01f);
      mix[i] += s * v.gain * attack * release * std::exp(-v.decay * (t - v.start));
    }
  }
  clip->samples.resize(n);
  // Summed voices can pass full scale, and converting an out-of-range float to int16_t is
  // undefined, so the clamp must come first.
  for (size_t i = 0; i < n; ++i) clip->samples[i] = int16_t(std::clamp(mix[i], -1.0f, 1.0f) * 32767.0f);
  return clip;
}

}  // namespace

// Synthesising takes most of a scene load, and clips are never changed once made: one set
// serves every scene of the process.
const std::vector<eng::ClipPtr>& ShopClips() {
  using W = Wave;
  // The trailing numbers are positions in this vector. The unused entries hold their places:
  // removing one would shift the clips after it.
  static const std::vector<eng::ClipPtr> clips{
      Synth("box_rustle", 0.25f, {{W::Noise, 3000, 2000, 0, 0.25f, 0.25f, 10}}),                       // 0
      Synth("box_land", 0.3f, {{W::Noise, 900, 300, 0, 0.3f, 0.6f, 14}, {W::Sine, 90, 60, 0, 0.2f, 0.4f, 18}}),  // 1
      Synth("place_a", 0.2f, {{W::Noise, 1500, 800, 0, 0.2f, 0.5f, 22}, {W::Sine, 220, 180, 0, 0.15f, 0.3f, 20}}),  // 2
      Synth("place_b", 0.2f, {{W::Noise, 1200, 600, 0, 0.2f, 0.5f, 22}, {W::Sine, 180, 150, 0, 0.15f, 0.3f, 20}}),  // 3
      Synth("unused_4", 0.1f, {{W::Sine, 440, 440, 0, 0.1f, 0.1f, 20}}),                                // 4
      Synth("toast_chime", 0.3f, {{W::Sine, 1046, 1046, 0, 0.3f, 0.22f, 9}, {W::Sine, 1568, 1568, 0.06f, 0.24f, 0.16f, 10}}),  // 5
      Synth("tap", 0.08f, {{W::Sine, 900, 700, 0, 0.08f, 0.3f, 40}}),                                  // 6
      Synth("ui_tick", 0.06f, {{W::Square, 1200, 1200, 0, 0.06f, 0.15f, 50}}),                          // 7
      Synth("upgrade", 0.6f, {{W::Sine, 523, 523, 0, 0.2f, 0.25f, 4}, {W::Sine, 659, 659, 0.15f, 0.2f, 0.25f, 4},
                              {W::Sine, 784, 784, 0.3f, 0.3f, 0.25f, 4}}),                                // 8
      Synth("basket_add", 0.15f, {{W::Sine, 660, 990, 0, 0.15f, 0.25f, 12}}),                          // 9
      Synth("order_paid", 0.45f, {{W::Sine, 880, 880, 0, 0.15f, 0.25f, 8}, {W::Sine, 1320, 1320, 0.12f, 0.3f, 0.25f, 8}}),  // 10
      Synth("eraser", 0.35f, {{W::Noise, 5000, 2500, 0, 0.35f, 0.35f, 6}, {W::Sine, 300, 120, 0, 0.3f, 0.2f, 6}}),  // 11
      Synth("door_open", 0.5f, {{W::Noise, 700, 400, 0, 0.5f, 0.3f, 5}, {W::Sine, 140, 180, 0, 0.4f, 0.15f, 6}}),  // 12
      Synth("door_close", 0.35f, {{W::Noise, 600, 300, 0, 0.35f, 0.35f, 9}, {W::Sine, 110, 70, 0.2f, 0.15f, 0.4f, 20}}),  // 13
      Synth("scanner_beep", 0.12f, {{W::Square, 1800, 1800, 0, 0.12f, 0.2f, 2}}),                      // 14
      Synth("sale", 0.5f, {{W::Sine, 1318, 1318, 0, 0.25f, 0.25f, 6}, {W::Sine, 1760, 1760, 0.1f, 0.4f, 0.2f, 6}}),  // 15
      Synth("level_up", 0.9f, {{W::Sine, 523, 523, 0, 0.25f, 0.25f, 3}, {W::Sine, 784, 784, 0.2f, 0.25f, 0.25f, 3},
                               {W::Sine, 1046, 1046, 0.4f, 0.5f, 0.25f, 3}}),                             // 16
      Synth("unused_17", 0.1f, {{W::Sine, 330, 330, 0, 0.1f, 0.1f, 20}}),                              // 17
      Synth("unused_18", 0.1f, {{W::Sine, 370, 370, 0, 0.1f, 0.1f, 20}}),                              // 18
      Synth("drawer", 0.3f, {{W::Noise, 2000, 900, 0, 0.3f, 0.3f, 8}, {W::Sine, 1500, 1500, 0.2f, 0.1f, 0.15f, 20}}),  // 19
      Synth("coin_a", 0.25f, {{W::Sine, 2637, 2637, 0, 0.25f, 0.2f, 14}, {W::Sine, 3520, 3520, 0.02f, 0.2f, 0.1f, 16}}),  // 20
      Synth("coin_b", 0.25f, {{W::Sine, 2349, 2349, 0, 0.25f, 0.2f, 14}, {W::Sine, 3136, 3136, 0.02f, 0.2f, 0.1f, 16}}),  // 21
      Synth("bill", 0.2f, {{W::Noise, 6000, 4000, 0, 0.2f, 0.25f, 12}}),                               // 22
      Synth("cash_taken", 0.3f, {{W::Noise, 4000, 2500, 0, 0.3f, 0.25f, 8}, {W::Sine, 700, 500, 0, 0.2f, 0.1f, 10}}),  // 23
  };
  return clips;
}

// A calm 9.6 s loop for the shop: a melody over a slow bass, made once per run.
eng::ClipPtr ShopMusic() {
  static const eng::ClipPtr clip = [] {
    constexpr float kBeat = 0.6f;
    // Notes in Hz: a pentatonic tune of 16 beats, and a root per four beats.
    constexpr float tune[16] = {523, 587, 659, 784, 659, 587, 523, 440, 494, 523, 587, 659, 587, 523, 494, 440};
    constexpr float bass[4] = {131, 110, 147, 123};
    auto music = eng::AudioClip::Make("shop_music", 16 * kBeat);
    const size_t n = size_t(16 * kBeat * float(music->sampleRate));
    std::vector<float> mix(n, 0.0f);
    const float rate = float(music->sampleRate);
    auto note = [&](float f, float start, float length, float gain, float decay) {
      // The end is capped at n because the last notes finish exactly at the end of the buffer,
      // where rounding could otherwise run past it.
      const size_t a = size_t(start * rate), b = std::min(n, size_t((start + length) * rate));
      for (size_t i = a; i < b; ++i) {
        const float t = float(i - a) / rate;
        // Each note starts and ends at silence, which also keeps the seam quiet when the loop
        // restarts.
        const float env = std::min(1.0f, t / 0.01f) * std::min(1.0f, (length - t) / 0.05f) * std::exp(-decay * t);
        mix[i] += gain * env * std::sin(2.0f * std::numbers::pi_v<float> * f * t);
      }
    };
    for (int i = 0; i < 16; ++i) note(tune[i], float(i) * kBeat, kBeat, 0.16f, 2.5f);
    // Each bass note lasts four beats, so the third starts at 4.8 s. Melody and bass peak at 0.16
    // + 0.12 = 0.28 together, well below the clamp.
    for (int i = 0; i < 4; ++i) note(bass[i], float(i) * 4 * kBeat, 4 * kBeat, 0.12f, 0.6f);
    music->samples.resize(n);
    for (size_t i = 0; i < n; ++i) music->samples[i] = int16_t(std::clamp(mix[i], -1.0f, 1.0f) * 32767.0f);
    return eng::ClipPtr(music);
  }();
  return clip;
}

}  // namespace content
