#pragma once
// A sound emitter on an object. One-shots overlap each other and the source's own clip; Play
// starts the source's clip (looping for music) and replaces what Play started before. Volume
// and mute apply to everything the source plays, also to sounds already playing. Sounds stop
// when the source's object is torn down.
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace eng {

class AudioSource : public Behaviour<AudioSource> {
 public:
  ClipPtr clip;
  float volume = 1.0f;
  bool mute = false;
  bool loop = false;
  bool playOnAwake = false;

  void PlayOneShot(const ClipPtr& c, float volumeScale = 1.0f);
  void Play();
  void Stop();  // the clip started by Play; one-shots play out
  bool isPlaying() const;  // the clip started by Play

  void OnEnable() override;

 private:
  uint64_t voice_ = 0;  // the voice of Play, if any
};

}  // namespace eng
