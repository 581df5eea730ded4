/*
 * Each frame this asks the ad service what is on the screen and sets the ad, its countdown text
 * and the consent form to match, keeping no state between frames.
 */
#include "content/AdOverlay.h"

#include <cmath>

#include "engine/ads/AdService.h"
#include "engine/ui/Text.h"

namespace content {

void AdOverlay::Update() {
  const eng::AdService& ads = eng::AdService::Get();
  if (eng::GameObject* screen = adScreen.get()) {
    const bool showing = ads.showing() != 0;
    if (screen->activeSelf() != showing) screen->SetActive(showing);
    if (eng::Text* t = countdown.get(); t && showing) {
      // Rounding up shows "1 s" while 0.2 s remain, so the closing text waits for zero.
      const int left = int(std::ceil(ads.secondsLeft()));
      const bool rewarded = ads.showingFormat() == eng::AdFormat::Rewarded;
      if (left > 0)
        t->text = (rewarded ? "Reward in " : "") + std::to_string(left) + " s";
      else
        t->text = rewarded ? "Reward earned!" : "Thanks for watching";
    }
  }
  if (eng::GameObject* form = consentForm.get())
    if (form->activeSelf() != ads.consentFormShowing()) form->SetActive(ads.consentFormShowing());
}

}  // namespace content
