#pragma once
// A sound: a name, a length and, optionally, mono 16-bit PCM that the window plays (clips
// without samples are silent in the window but timed and recorded the same).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace eng {

class AudioClip {
 public:
  std::string name;
  float duration = 0.0f;  // seconds
  int sampleRate = 44100;
  std::vector<int16_t> samples;

  static std::shared_ptr<AudioClip> Make(std::string name, float duration);
  // A short tone with a quick fade-out, for content that has no recorded sounds.
  static std::shared_ptr<AudioClip> Tone(std::string name, float duration, float frequency, float gain = 0.3f);
};

using ClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace eng
