#pragma once
// Plays the audio model's voices through SDL_mixer: each voice on a mixer channel, its volume
// followed every frame, stopped when the model stops it early. Clips are turned into mixer
// chunks once. With no audio device the game runs silent; that is logged once.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioClip.h"

struct Mix_Chunk;

namespace eng {
class AudioSystem;
}

namespace fe {

class AudioOutput {
 public:
  AudioOutput() = default;
  ~AudioOutput();
  AudioOutput(const AudioOutput&) = delete;
  AudioOutput& operator=(const AudioOutput&) = delete;

  bool Open();
  bool isOpen() const { return open_; }
  void Sync(const eng::AudioSystem& audio, double realtime);

 private:
  struct Chunk {
    eng::ClipPtr clip;  // keeps the key alive
    Mix_Chunk* chunk = nullptr;
  };
  struct Playing {
    int channel;
    double started;
    float duration;
    bool loop;
  };
  Mix_Chunk* ChunkFor(const eng::ClipPtr& clip);

  bool open_ = false;
  int channels_ = 0;
  std::unordered_map<const eng::AudioClip*, Chunk> chunks_;
  std::unordered_map<uint64_t, Playing> playing_;
  std::vector<uint64_t> channelVoice_;
};

}  // namespace fe
