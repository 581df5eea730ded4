// The ads through the local stand-in, the way a player meets them: the reward button, the panel's
// ad buttons, the full-screen ad and the consent form.
#include <gtest/gtest.h>

#include <algorithm>

#include "ads/AdsHandler.h"
#include "content/ContentData.h"
#include "content/harness/Harness.h"
#include "engine/ads/AdService.h"
#include "shop_state/SaveGameData.h"

namespace {

using eng::AdFormat;
using eng::AdService;

bool Shown(const std::string& name) {
  eng::GameObject* g = eng::E().Find(name, true);
  return g && g->activeInHierarchy();
}

bool Logged(const Harness& h, const std::string& text) {
  for (const auto& e : h.log().entries())
    if (e.text == text) return true;
  return false;
}

size_t Count(const std::vector<std::string>& list, const std::string& text) {
  return size_t(std::count(list.begin(), list.end(), text));
}

class Ads : public ::testing::Test {
 protected:
  Ads() : h(ReturningPlayer()) {}
  void SetUp() override {
    ASSERT_TRUE(h.Start()) << h.error;
    load = content::Data().tuning.ads.loadSeconds;
    show = content::Data().tuning.ads.showSeconds;
  }
  void OpenPanel() { ASSERT_TRUE(h.Press("UpgradesButton")) << h.error; }
  void LoadReward() {
    OpenPanel();
    ASSERT_TRUE(h.Press("LoadRewarded")) << h.error;
    h.Wait(load + 0.1f);
    ASSERT_TRUE(Shown("RewardButton"));
    ASSERT_TRUE(h.Press("UpgradesButton")) << h.error;  // close the panel again
  }
  Harness h;
  float load = 1.0f, show = 5.0f;
};

}  // namespace

TEST_F(Ads, TheInterstitialBeforeItHasLoadedShowsNothing) {
  OpenPanel();  // opening it starts a new load
  ASSERT_TRUE(h.Press("ShowInterstitial")) << h.error;
  EXPECT_TRUE(Logged(h, "Interstitial ad is not ready yet."));
  h.Frames(2);
  EXPECT_EQ(AdService::Get().showing(), 0u);
  EXPECT_FALSE(Shown("AdScreen"));

  h.Wait(load + 0.1f);
  // Opening the panel again replaces the loaded ad with a new load.
  const eng::AdId first = eng::E().FindObjectOfType<AdsHandler>()->interstitialAd;
  ASSERT_TRUE(AdService::Get().CanShow(first));
  ASSERT_TRUE(h.Press("UpgradesButton")) << h.error;
  OpenPanel();
  EXPECT_FALSE(AdService::Get().CanShow(first)) << "destroyed";
  EXPECT_EQ(h.State()["ads"]["interstitial"]["loading"], true);
  h.Wait(load + 0.1f);
  ASSERT_TRUE(h.Press("ShowInterstitial")) << h.error;
  h.Frames(2);
  EXPECT_TRUE(Shown("AdScreen"));
  EXPECT_TRUE(Logged(h, "Interstitial ad full screen content opened."));
  ASSERT_TRUE(h.Press("CloseAd")) << h.error;
  h.Frames(2);
  EXPECT_FALSE(Shown("AdScreen"));
  EXPECT_TRUE(Logged(h, "Interstitial ad full screen content closed."));
}

// Reopening the panel while a load runs, and tapping "Find a reward" twice: only the newest load
// counts, every stale ad is freed, and a stale failure does not hide a good ad's button.
TEST_F(Ads, OverlappingLoadsLeaveOneAdPerFormat) {
  OpenPanel();
  ASSERT_TRUE(h.Press("UpgradesButton")) << h.error;
  OpenPanel();  // a second interstitial load over the first
  AdService::Get().FailNextLoad(AdFormat::Rewarded, "stale failure");
  ASSERT_TRUE(h.Press("LoadRewarded")) << h.error;
  ASSERT_TRUE(h.Press("LoadRewarded")) << h.error;
  h.Wait(load + 0.2f);
  EXPECT_EQ(AdService::Get().liveAds(), 2u) << "one interstitial and one rewarded ad";
  const AdsHandler* ads = eng::E().FindObjectOfType<AdsHandler>();
  EXPECT_TRUE(AdService::Get().CanShow(ads->interstitialAd));
  EXPECT_TRUE(AdService::Get().CanShow(ads->rewardedAd));
  EXPECT_TRUE(Shown("RewardButton"));
  EXPECT_TRUE(h.Errors().empty()) << h.Errors().front();
}

// A watched rewarded ad credits 250 exactly once (even when the network reports the reward
// twice), with its toast; the button goes and no next ad is loaded.
TEST_F(Ads, AWatchedRewardedAdCreditsExactly250Once) {
  LoadReward();
  AdService::Get().rewardEvents = 2;
  const int loads = AdService::Get().loadsStarted(AdFormat::Rewarded);
  const money::Cents before = SaveGameData::BalanceCents;
  h.State();
  ASSERT_TRUE(h.Press("RewardButton")) << h.error;
  h.Frames(2);
  EXPECT_TRUE(Shown("AdScreen"));
  EXPECT_EQ(SaveGameData::BalanceCents, before) << "not before the ad has run";
  h.Wait(show + 0.1f);
  EXPECT_EQ(SaveGameData::BalanceCents, before + 25000);
  ASSERT_TRUE(h.Press("CloseAd")) << h.error;
  h.Wait(1.0f);
  EXPECT_EQ(SaveGameData::BalanceCents, before + 25000);
  EXPECT_EQ(h.Keys()["BalanceCents"], std::to_string(before + 25000));
  const std::vector<std::string> toasts = h.State()["toasts"];
  EXPECT_EQ(Count(toasts, "REWARD RECEIVED! 250$"), 1u);
  EXPECT_FALSE(Shown("RewardButton"));
  EXPECT_EQ(AdService::Get().loadsStarted(AdFormat::Rewarded), loads);
  EXPECT_TRUE(Logged(h, "Rewarded ad rewarded the user. Type: coins, amount: 10."));
}

// A failed load hides the button, but only once it reports; a missing error reads as no text.
TEST_F(Ads, AFailedLoadHidesTheRewardButton) {
  LoadReward();
  OpenPanel();
  AdService::Get().FailNextLoad(AdFormat::Rewarded, std::nullopt);
  ASSERT_TRUE(h.Press("LoadRewarded")) << h.error;
  h.Frames(2);
  EXPECT_TRUE(Shown("RewardButton")) << "until the load reports";
  h.Wait(load + 0.1f);
  EXPECT_FALSE(Shown("RewardButton"));
  EXPECT_TRUE(Logged(h, "Rewarded ad failed to load an ad with error : "));
  EXPECT_EQ(h.State()["ads"]["rewarded"]["loaded"], false);
}

// An ad closed before its reward is spent: its button goes rather than do nothing at every tap.
TEST_F(Ads, ARewardedAdClosedEarlyTakesItsButton) {
  LoadReward();
  const money::Cents before = SaveGameData::BalanceCents;
  ASSERT_TRUE(h.Press("RewardButton")) << h.error;
  h.Frames(2);
  ASSERT_TRUE(h.Press("CloseAd")) << h.error;
  h.Wait(show + 0.5f);
  EXPECT_EQ(SaveGameData::BalanceCents, before);
  EXPECT_FALSE(Shown("RewardButton"));
  eng::E().FindObjectOfType<AdsHandler>()->ShowRewardedAd();  // a stray call does nothing
  h.Frames(2);
  EXPECT_EQ(AdService::Get().showing(), 0u);
}

// The reward of an ad still running when the shop scene goes: credited straight to the balance
// (no hub, no toast), and the ad can be closed in the next day's scene, which frees it.
TEST_F(Ads, ARewardAfterASceneChangeStillCredits) {
  LoadReward();
  AdService::Get().showSeconds = 1.0f;  // over while "Blank" waits its 3 s
  const money::Cents before = SaveGameData::BalanceCents;
  ASSERT_TRUE(h.Press("RewardButton")) << h.error;
  eng::E().LoadScene("Blank");
  h.Frames(1);
  ASSERT_EQ(eng::E().ActiveSceneName(), "Blank");
  h.Wait(1.1f);
  ASSERT_EQ(eng::E().ActiveSceneName(), "Blank");
  EXPECT_EQ(SaveGameData::BalanceCents, before + 25000);
  EXPECT_EQ(h.Keys()["BalanceCents"], std::to_string(before + 25000));
  EXPECT_EQ(Count(h.Toasts(), "REWARD RECEIVED! 250$"), 0u);
  h.Wait(2.5f);
  ASSERT_TRUE(h.ShopLoaded());
  h.Frames(2);
  ASSERT_TRUE(h.Press("CloseAd")) << h.error;
  h.Wait(load + 0.5f);
  EXPECT_EQ(SaveGameData::BalanceCents, before + 25000);
  EXPECT_EQ(AdService::Get().liveAds(), 1u) << "only the new day's interstitial";
  EXPECT_TRUE(h.Errors().empty()) << h.Errors().front();
}

// The consent form comes back after every dismissal while consent is required; a choice ends
// it, for this run and the next.
TEST(AdConsent, TheFormIsShownAgainUntilTheUserDecides) {
  HarnessOptions o = ReturningPlayer();
  o.adConsentRequired = true;
  Harness h(o);
  ASSERT_TRUE(h.Start()) << h.error;
  h.Frames(3);
  ASSERT_TRUE(Shown("ConsentForm"));
  EXPECT_EQ(h.State()["ads"]["consent"], "required");
  EXPECT_FALSE(h.Press("UpgradesButton")) << "the form covers the shop";
  ASSERT_TRUE(h.Press("ConsentClose")) << h.error;
  h.Frames(1);
  EXPECT_FALSE(Shown("ConsentForm"));
  h.Frames(3);
  EXPECT_TRUE(Shown("ConsentForm"));
  ASSERT_TRUE(h.Press("ConsentAgree")) << h.error;
  h.Frames(5);
  EXPECT_FALSE(Shown("ConsentForm"));
  EXPECT_EQ(h.State()["ads"]["consent"], "obtained");
  ASSERT_TRUE(h.Start()) << h.error;
  h.Frames(5);
  EXPECT_FALSE(Shown("ConsentForm"));
  EXPECT_EQ(h.State()["ads"]["consent"], "obtained");
}

// A consent check that fails is logged and shows no form.
TEST(AdConsent, AFailedCheckShowsNoForm) {
  HarnessOptions o = ReturningPlayer();
  o.adConsentRequired = true;
  Harness h(o);
  ASSERT_TRUE(h.Start()) << h.error;
  h.Frames(3);
  ASSERT_TRUE(Shown("ConsentForm"));
  AdService::Get().FailNextConsentUpdate("consent service unreachable");
  ASSERT_TRUE(h.Reload()) << h.error;
  h.Frames(5);
  EXPECT_FALSE(Shown("ConsentForm"));
  EXPECT_TRUE(Logged(h, "consent service unreachable"));
}
