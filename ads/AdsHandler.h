#pragma once
// The game's two ad formats: an interstitial shown when a panel button asks for it, and a rewarded
// ad whose reward button (`rewardObject`) shows while one is loaded and whose completion credits
// 250. Loads never overlap in effect: each format counts its loads, and the result of any but the
// newest is dropped and its ad freed.
#include <string>

#include "engine/ads/AdService.h"
#include "engine/core/Engine.h"

class AdsHandler : public eng::Behaviour<AdsHandler> {
 public:
  static constexpr float kReward = 250.0f;

  std::string _adUnitIdInter;
  std::string _adUnitIdReward;
  eng::AdId interstitialAd = 0;
  eng::AdId rewardedAd = 0;
  eng::ObjRef rewardObject;  // the reward button
  bool rewardHave = false;

  void Start() override;
  void OnDestroy() override;

  void LoadInterstitialAd();
  void ShowAdInterstitial();
  void LoadRewardedAd();
  void ShowRewardedAd();
  void RegisterEventHandlers(eng::AdId ad, eng::AdFormat format);
  const eng::MethodTable* Methods() const override;

  // The reward of one show: through the spawner with its toast while the shop's hub lives, else
  // straight to the balance (the shop scene has gone while the ad showed).
  static void CreditReward();

 private:
  void OnInterstitialLoaded(uint64_t generation, eng::AdId ad, const eng::AdError* error);
  void OnRewardedLoaded(uint64_t generation, eng::AdId ad, const eng::AdError* error);
  void SetRewardShown(bool shown);
  uint64_t interGeneration_ = 0;
  uint64_t rewardGeneration_ = 0;
};
