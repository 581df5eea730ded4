#pragma once
// The entrance: a customer coming in to shop (tagged "NPC") takes up its basket and rings the
// door bell; leaving customers pass without either.
#include "engine/audio/AudioClip.h"
#include "engine/core/Engine.h"

namespace eng {
class AudioSource;
}  // namespace eng

class NPCEnter : public eng::Behaviour<NPCEnter> {
 public:
  eng::Ref<eng::AudioSource> myAudio;
  eng::ClipPtr bellClip;

  void Start() override;
  void OnTriggerEnter(eng::Collider& other) override;
};
