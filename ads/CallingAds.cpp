/*
 * Forwards the panel's enable event and button calls to the AdsHandler it refers to, and does
 * nothing when that reference yields no handler.
 */
#include "ads/CallingAds.h"

void CallingAds::OnEnable() {
  if (AdsHandler* h = adsHandler.get()) h->LoadInterstitialAd();
}

void CallingAds::ShowInterstitial() {
  if (AdsHandler* h = adsHandler.get()) h->ShowAdInterstitial();
}

void CallingAds::LoadRewarded() {
  if (AdsHandler* h = adsHandler.get()) h->LoadRewardedAd();
}

const eng::MethodTable* CallingAds::Methods() const {
  static const eng::MethodTable table{ENG_METHOD(CallingAds, ShowInterstitial), ENG_METHOD(CallingAds, LoadRewarded)};
  return &table;
}
