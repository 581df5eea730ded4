#pragma once
// A scene's list of clips, addressed by index (the sound service plays clips[i]).
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace eng {

class AudioClipList : public Behaviour<AudioClipList> {
 public:
  std::vector<ClipPtr> clips;

  ClipPtr At(int index) const {
    return index >= 0 && size_t(index) < clips.size() ? clips[size_t(index)] : nullptr;
  }
  int IndexOf(const AudioClip* clip) const {
    for (size_t i = 0; i < clips.size(); ++i)
      if (clips[i].get() == clip) return int(i);
    return -1;
  }
};

}  // namespace eng
