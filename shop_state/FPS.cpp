/*
 * Applies the saved frame-rate choice at start and steps to the next one on request. Both paths
 * read the setting through Current, so only a value listed in kChoices reaches Apply.
 */
#include "shop_state/FPS.h"

#include <algorithm>

#include "engine/services/AppServices.h"
#include "engine/ui/Text.h"
#include "shop_state/SavedSettings.h"

int FPS::Current() {
  const int saved = settings::Load<int>(kKey, kDefault);
  // A damaged setting falls back to the default.
  return std::find(kChoices.begin(), kChoices.end(), saved) != kChoices.end() ? saved : kDefault;
}

void FPS::Start() { Apply(Current()); }

void FPS::NextTarget() {
  const auto it = std::find(kChoices.begin(), kChoices.end(), Current());
  // The last choice wraps to the first: 30 gives 60, and 60 gives 30.
  const int next = (it == kChoices.end() || it + 1 == kChoices.end()) ? kChoices.front() : *(it + 1);
  settings::Save(kKey, next);
  Apply(next);
}

void FPS::Apply(int fps) {
  eng::AppServices::Get().SetTargetFrameRate(fps);
  if (eng::Text* t = caption.get()) t->text = "Frame rate: " + std::to_string(fps);
}

const eng::MethodTable* FPS::Methods() const {
  static const eng::MethodTable table{ENG_METHOD(FPS, NextTarget)};
  return &table;
}
