/*
 * Checks play requests and hands them to the AudioSystem, which owns the sounding voices. The
 * source remembers just the id of the voice that Play started; ids of one-shots are dropped, so
 * Stop cannot reach them. A request without a clip or from an inactive source is logged and
 * ignored.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"

namespace eng {

namespace {

bool CanPlay(const AudioSource& s, const ClipPtr& c, const char* what) {
  const GameObject* g = s.gameObject();
  const std::string name = g ? g->name : std::string("?");
  if (!c) {
    Log::Error(std::string(what) + " on " + name + ": no clip");
    return false;
  }
  if (!s.isActiveAndEnabled() || s.IsDestroyed()) {
    Log::Error(std::string(what) + " on " + name + ": the source is hidden or switched off");
    return false;
  }
  return true;
}

}  // namespace

void AudioSource::PlayOneShot(const ClipPtr& c, float volumeScale) {
  if (!CanPlay(*this, c, "PlayOneShot")) return;
  AudioSystem::Get().Start(*this, c, volumeScale, true, false);
}

void AudioSource::Play() {
  if (!CanPlay(*this, clip, "Play")) return;
  auto& sys = AudioSystem::Get();
  if (voice_) sys.StopVoice(voice_);
  voice_ = sys.Start(*this, clip, 1.0f, false, loop);
}

void AudioSource::Stop() {
  if (voice_) AudioSystem::Get().StopVoice(voice_);
  voice_ = 0;
}

bool AudioSource::isPlaying() const {
  const AudioSystem* sys = Engine::Get().Find<AudioSystem>();
  // voice_ may outlast its voice; ids are not reused, so a stale one matches nothing.
  return sys && sys->IsPlaying(voice_);
}

void AudioSource::OnEnable() {
  if (playOnAwake && clip && !isPlaying()) Play();
}

}  // namespace eng
