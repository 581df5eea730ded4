#pragma once
// The panel's hooks into the ads: opening the panel loads a new interstitial; its buttons show it
// and load a rewarded ad.
#include "ads/AdsHandler.h"

class CallingAds : public eng::Behaviour<CallingAds> {
 public:
  eng::Ref<AdsHandler> adsHandler;

  void OnEnable() override;
  void ShowInterstitial();
  void LoadRewarded();
  const eng::MethodTable* Methods() const override;
};
