/*
 * Drives the AudioSource on the same object, which holds the playing and mute state; this class
 * keeps just the clip and volume to start with. Enabling starts the music and disabling stops it.
 */
#include "engine/audio/BackgroundMusic.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"

namespace eng {

AudioSource* BackgroundMusic::Source() {
  GameObject* g = gameObject();
  return g ? g->GetComponent<AudioSource>() : nullptr;
}

const AudioSource* BackgroundMusic::Source() const {
  const GameObject* g = gameObject();
  return g ? g->GetComponent<AudioSource>() : nullptr;
}

void BackgroundMusic::Awake() {
  // Has to happen in Awake, which the engine runs before OnEnable, where Play needs the source.
  if (!Source()) gameObject()->AddComponent<AudioSource>();
}

void BackgroundMusic::OnEnable() { Play(); }
void BackgroundMusic::OnDisable() { Stop(); }

void BackgroundMusic::Play() {
  AudioSource* s = Source();
  // AudioSource::Play replaces its running voice, so without the isPlaying test a repeated call
  // would restart the music.
  if (!s || !music || isPlaying()) return;
  s->clip = music;
  s->loop = true;
  // Copied at the start: a later change to volume is not heard until the music starts again.
  s->volume = volume;
  s->Play();
}

void BackgroundMusic::Stop() {
  if (AudioSource* s = Source()) s->Stop();
}

bool BackgroundMusic::isPlaying() const {
  const AudioSource* s = Source();
  return s && s->isPlaying();
}

void BackgroundMusic::SetMuted(bool m) {
  if (AudioSource* s = Source()) s->mute = m;
}

bool BackgroundMusic::muted() const {
  const AudioSource* s = Source();
  return s && s->mute;
}

BackgroundMusic* BackgroundMusic::Current() { return Engine::Get().FindObjectOfType<BackgroundMusic>(); }

}  // namespace eng
