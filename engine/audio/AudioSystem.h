#pragma once
// The audio model. Every play is recorded (tests read the log in headless runs); sounds still
// playing are voices that the window mixes. A new sound over voiceLimit takes the place of the
// oldest one-shot, else of the oldest sound that ends by itself; looping music is never taken
// (with nothing else to take, the new sound plays over the limit).
#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Engine.h"
#include "engine/core/Handle.h"

namespace eng {

class AudioClipList;
class AudioSource;

class AudioSystem : public Module {
 public:
  struct Play {
    std::string clip;       // the clip's name ("" for a missing clip)
    int clipIndex = -1;     // its index in a scene clip list, where it is in one
    ObjRef source;          // the source's object
    std::string sourceName;
    double time = 0.0;      // game time
    float volume = 1.0f;    // source volume x scale (0 when muted)
    bool oneShot = true;
    bool loop = false;
  };
  struct Voice {
    uint64_t id = 0;
    ClipPtr clip;
    Ref<AudioSource> source;
    float volumeScale = 1.0f;
    double started = 0.0;  // real time
    bool loop = false;
    bool oneShot = true;
  };

  int voiceLimit = 32;
  float masterVolume = 1.0f;

  void LateFrame() override;  // ends finished voices
  void OnTeardown(GameObject& obj) override;

  const std::vector<Play>& log() const { return log_; }
  void ClearLog() { log_.clear(); }
  size_t CountPlays(std::string_view clipName) const;
  size_t CountPlays(int clipIndex) const;

  const std::vector<Voice>& voices() const { return voices_; }
  // A voice's loudness now: master x source volume x scale, 0 when muted or its source is gone.
  float VoiceVolume(const Voice& v) const;

  // Used by AudioSource.
  uint64_t Start(AudioSource& src, const ClipPtr& clip, float volumeScale, bool oneShot, bool loop);
  void StopVoice(uint64_t id);
  bool IsPlaying(uint64_t id) const;

  static AudioSystem& Get() { return Engine::Get().Get<AudioSystem>(); }

 private:
  int ClipIndex(const AudioClip* clip);
  std::vector<Play> log_;
  std::vector<Voice> voices_;
  Ref<AudioClipList> clipList_;  // the list the last clip was found in: a scene has one
  uint64_t nextVoice_ = 1;
};

}  // namespace eng
