// Advertising: "AdsHandler" with the two ad unit ids of tuning.json, the consent flow
// ("UmpManager"), the reward button "RewardButton" on the HUD (hidden until a rewarded ad has
// loaded), and the stand-in's screens on a canvas over the HUD and under the toasts: the ad "AdScreen" with its
// countdown "AdCountdown" and "CloseAd", and the consent form "ConsentForm" with "ConsentAgree",
// "ConsentDecline" and "ConsentClose" (dismissed without a choice).
#include "ads/AdsHandler.h"
#include "ads/CallingAds.h"
#include "ads/UmpManager.h"
#include "content/AdOverlay.h"
#include "content/ContentData.h"
#include "content/HudWidgets.h"
#include "content/ShopScene.h"
#include "engine/ads/AdService.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputBlocker.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace content {

namespace {
constexpr glm::vec2 kButton{300.0f, 130.0f};

void Answer(eng::Button* b, eng::ConsentAnswer answer) {
  b->onClick.AddPersistentListener([answer] { eng::AdService::Get().AnswerConsent(answer); });
}

void BuildAdScreens(ShopScene& s) {
  eng::GameObject* canvas = eng::E().CreateObject("AdCanvas", s.root);
  canvas->AddComponent<eng::Canvas>()->sortOrder = 18;  // under the toasts: the reward's shows
  canvas->AddComponent<eng::RectTransform>()->Stretch();
  auto* overlay = canvas->AddComponent<AdOverlay>();

  eng::GameObject* ad = AddPanel(canvas, "AdScreen", {0.5f, 0.5f}, {0.0f, 0.0f},
                                 {eng::kReferenceWidth, eng::kReferenceHeight}, {0.1f, 0.06f, 0.2f, 1.0f});
  ad->AddComponent<eng::InputBlocker>();
  AddLabel(ad, "AdTitle", "Corner Shop Deluxe - coming soon!", {0.5f, 0.5f}, {0.0f, -120.0f}, {1400.0f, 120.0f}, 64.0f);
  overlay->countdown = AddLabel(ad, "AdCountdown", "", {0.5f, 0.5f}, {0.0f, 60.0f}, {800.0f, 90.0f}, 48.0f);
  eng::Button* close = AddButton(ad, "CloseAd", "Close", {1.0f, 0.0f}, {-200.0f, 120.0f}, kButton);
  close->onClick.AddPersistentListener([] { eng::AdService::Get().CloseShowing(); });
  eng::Button* more = AddButton(ad, "AdLearnMore", "Learn more", {0.5f, 0.5f}, {0.0f, 260.0f}, {360.0f, 130.0f});
  more->onClick.AddPersistentListener([] { eng::AdService::Get().ClickShowing(); });
  ad->SetActive(false);
  overlay->adScreen = ad;

  eng::GameObject* form = AddPanel(canvas, "ConsentForm", {0.5f, 0.5f}, {0.0f, 0.0f},
                                   {eng::kReferenceWidth, eng::kReferenceHeight}, {0.05f, 0.06f, 0.08f, 0.35f});
  form->AddComponent<eng::InputBlocker>();
  eng::GameObject* card = AddPanel(form, "ConsentCard", {0.5f, 0.5f}, {0.0f, 0.0f}, {1200.0f, 640.0f},
                                   {0.95f, 0.95f, 0.95f, 1.0f});
  eng::Text* text = AddLabel(card, "ConsentText",
                             "We show ads to keep the shop free. May we use data to pick the ads you see?",
                             {0.5f, 0.0f}, {0.0f, 170.0f}, {1080.0f, 220.0f}, 40.0f);
  text->color = {0.1f, 0.1f, 0.12f, 1.0f};
  Answer(AddButton(card, "ConsentAgree", "Agree", {0.5f, 1.0f}, {-330.0f, -120.0f}, kButton), eng::ConsentAnswer::Agree);
  Answer(AddButton(card, "ConsentDecline", "Decline", {0.5f, 1.0f}, {0.0f, -120.0f}, kButton),
         eng::ConsentAnswer::Decline);
  Answer(AddButton(card, "ConsentClose", "Close", {0.5f, 1.0f}, {330.0f, -120.0f}, kButton),
         eng::ConsentAnswer::Close);
  form->SetActive(false);
  overlay->consentForm = form;
}
}  // namespace

void BuildAds(ShopScene& s) {
  const TuningFile::Ads& t = Data().tuning.ads;
  eng::AdService& service = eng::AdService::Get();
  service.loadSeconds = t.loadSeconds;
  service.showSeconds = t.showSeconds;

  // Beside the upgrades button, above the joystick's reach.
  eng::Button* reward = AddButton(s.hud.root, "RewardButton", "+250$ ad", {0.0f, 0.0f}, {470.0f, 525.0f},
                                  {280.0f, 130.0f});
  reward->gameObject()->SetActive(false);

  eng::GameObject* obj = eng::E().CreateObject("AdsHandler", s.root);
  auto* ads = obj->AddComponent<AdsHandler>();
  ads->_adUnitIdInter = t.interstitialUnitId;
  ads->_adUnitIdReward = t.rewardedUnitId;
  ads->rewardObject = reward->gameObject();
  reward->onClick.AddPersistentListener(ads, "ShowRewardedAd");
  if (s.callingAds) s.callingAds->adsHandler = ads;

  eng::E().CreateObject("UmpManager", s.root)->AddComponent<UmpManager>();
  if (eng::GameObject* panel = s.upgradesPanel) {  // over the reward button, like every open panel
    panel->SetParent(nullptr, false);
    panel->SetParent(s.hud.root, false);
  }
  BuildAdScreens(s);
}

}  // namespace content
