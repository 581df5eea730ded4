#pragma once
// The shop's 24 sound clips, synthesised at start-up (there are no recorded sounds).
#include <vector>

#include "engine/audio/AudioClip.h"

namespace content {

std::vector<eng::ClipPtr> MakeShopClips();
// The shop's background music, a loop.
eng::ClipPtr ShopMusic();

}  // namespace content
