#pragma once
// The sound service: one-shot clips chosen by index from the scene's clip list.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Engine.h"

namespace eng {
class AudioSource;
}  // namespace eng

class SFXHandler : public eng::Behaviour<SFXHandler> {
 public:
  eng::Ref<eng::AudioSource> myAudio;  // the source on the handler's own object
  std::vector<eng::ClipPtr> clips;     // indices 0 to 23 in use

  // An index outside the list or an empty clip logs an error and plays nothing.
  void playSFX(int index);
  void PlayRandomPlace();  // clip 2 or 3

  // Found on creation, so a toast shown by another component's first frame has its sound.
  void Awake() override;
};
