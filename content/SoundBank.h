#pragma once
// The shop's 24 sound clips, synthesised on first use and kept for the process (there are no
// recorded sounds).
#include <vector>

#include "engine/audio/AudioClip.h"

namespace content {

const std::vector<eng::ClipPtr>& ShopClips();
// The shop's background music, a loop.
eng::ClipPtr ShopMusic();

}  // namespace content
