#pragma once
// The music of a scene: a looping clip on the object's AudioSource (added if missing), started
// on enable. The music switch mutes and unmutes it.
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace eng {

class AudioSource;

class BackgroundMusic : public Behaviour<BackgroundMusic> {
 public:
  ClipPtr music;
  float volume = 0.5f;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  void Play();
  void Stop();
  bool isPlaying() const;
  void SetMuted(bool muted);
  bool muted() const;

  // The shown music object of the scene, or null.
  static BackgroundMusic* Current();

 private:
  AudioSource* Source();
  const AudioSource* Source() const;
};

}  // namespace eng
