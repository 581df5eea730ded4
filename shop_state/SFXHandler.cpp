/*
 * Plays clips by index on the audio source that Awake finds on the same object. The index, the
 * clip and the source are checked in that order, and the first failure is logged and ends the
 * call.
 */
#include "shop_state/SFXHandler.h"

#include "engine/audio/AudioSource.h"

void SFXHandler::Awake() {
  myAudio = gameObject()->GetComponent<eng::AudioSource>();
  if (!myAudio) eng::Log::Error("SFXHandler: no audio source on " + gameObject()->name);
}

void SFXHandler::playSFX(int index) {
  if (index < 0 || size_t(index) >= clips.size()) {
    eng::Log::Error("SFXHandler: no clip " + std::to_string(index) + " in a list of " + std::to_string(clips.size()));
    return;
  }
  const eng::ClipPtr& clip = clips[size_t(index)];
  if (!clip || clip->duration <= 0.0f) {
    eng::Log::Error("SFXHandler: clip " + std::to_string(index) + " is empty");
    return;
  }
  eng::AudioSource* src = myAudio.get();
  if (!src) {
    eng::Log::Error("SFXHandler: no audio source; clip " + std::to_string(index) + " not played");
    return;
  }
  src->PlayOneShot(clip);
}

// The upper bound is exclusive, so 4 is never drawn.
void SFXHandler::PlayRandomPlace() { playSFX(eng::Random::Range(2, 4)); }
