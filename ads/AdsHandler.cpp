/*
 * Keeps at most one interstitial and one rewarded ad, and loads, shows and frees them through the
 * AdService singleton. Start initializes the service, whose callback loads the first interstitial;
 * a rewarded ad waits for a call to LoadRewardedAd. Each load frees the ad held, raises the
 * format's counter and passes its result to a loaded handler, which stores the ad and registers
 * its events. Callbacks hold a Ref and test it when they run, because a result or a reward can
 * arrive after the scene's handler has gone.
 */
#include "ads/AdsHandler.h"

#include <memory>

#include "engine/core/Numbers.h"
#include "shop_state/GlobalVariables.h"
#include "shop_state/SaveGameData.h"
#include "stock/SpawnBox.h"

using eng::AdFormat;
using eng::AdService;

namespace {

// A load can fail with no error object, so null gives an empty text.
std::string ErrorText(const eng::AdError* error) { return error ? error->message : std::string(); }

// A result that arrives after its handler has gone still owns its ad: free it.
void Drop(eng::AdId ad) {
  if (ad) AdService::Get().Destroy(ad);
}

}  // namespace

void AdsHandler::Start() {
  const eng::Ref<AdsHandler> self(this);
  AdService::Get().Initialize([self] {
    if (AdsHandler* h = self.get()) h->LoadInterstitialAd();
  });
}

void AdsHandler::OnDestroy() {
  // The ads belong to this scene's handler; the next scene loads its own. One on the screen runs
  // to its end (its reward still counts) and is freed then.
  for (eng::AdId ad : {interstitialAd, rewardedAd})
    if (ad) AdService::Get().ReleaseWhenClosed(ad);
  // The service now frees these ads, so the handler forgets their ids and can neither show nor
  // destroy them.
  interstitialAd = rewardedAd = 0;
}

void AdsHandler::LoadInterstitialAd() {
  // The old ad goes before the request is made, so until the new result arrives ShowAdInterstitial
  // has nothing to show and only logs an error.
  if (interstitialAd) {
    AdService::Get().Destroy(interstitialAd);
    interstitialAd = 0;
  }
  eng::Log::Info("Loading the interstitial ad.");
  // Two quick calls get generations 1 and 2. When the result of 1 arrives the counter reads 2, so
  // that ad is dropped, whichever of the two lands first.
  const uint64_t generation = ++interGeneration_;
  const eng::Ref<AdsHandler> self(this);
  AdService::Get().Load(AdFormat::Interstitial, _adUnitIdInter, [self, generation](eng::AdId ad, const eng::AdError* e) {
    if (AdsHandler* h = self.get())
      h->OnInterstitialLoaded(generation, ad, e);
    else
      Drop(ad);
  });
}

// Takes over the ad: each path either stores it or frees it. The generation is tested before the
// error, so the failure of an outdated load isn't even logged.
void AdsHandler::OnInterstitialLoaded(uint64_t generation, eng::AdId ad, const eng::AdError* error) {
  if (generation != interGeneration_) {  // a newer load is under way
    Drop(ad);
    return;
  }
  // An ad that comes together with an error counts as a failure too.
  if (!ad || error) {
    Drop(ad);
    eng::Log::Error("interstitial ad failed to load an ad with error : " + ErrorText(error));
    return;
  }
  Drop(interstitialAd);
  eng::Log::Info("Interstitial ad loaded with response : " + AdService::Get().ResponseInfo(ad));
  interstitialAd = ad;
  RegisterEventHandlers(ad, AdFormat::Interstitial);
}

// Loads no replacement, neither after a show nor when nothing is ready; that takes another call to
// LoadInterstitialAd.
void AdsHandler::ShowAdInterstitial() {
  if (interstitialAd && AdService::Get().CanShow(interstitialAd)) {
    eng::Log::Info("Showing interstitial ad.");
    AdService::Get().Show(interstitialAd);
  } else {
    eng::Log::Error("Interstitial ad is not ready yet.");
  }
}

void AdsHandler::LoadRewardedAd() {
  if (rewardedAd) {
    AdService::Get().Destroy(rewardedAd);
    rewardedAd = 0;
  }
  eng::Log::Info("Loading the rewarded ad.");
  const uint64_t generation = ++rewardGeneration_;
  const eng::Ref<AdsHandler> self(this);
  AdService::Get().Load(AdFormat::Rewarded, _adUnitIdReward, [self, generation](eng::AdId ad, const eng::AdError* e) {
    if (AdsHandler* h = self.get())
      h->OnRewardedLoaded(generation, ad, e);
    else
      Drop(ad);
  });
}

void AdsHandler::OnRewardedLoaded(uint64_t generation, eng::AdId ad, const eng::AdError* error) {
  if (generation != rewardGeneration_) {  // stale: neither its ad nor its failure counts
    Drop(ad);
    return;
  }
  if (!ad || error) {
    Drop(ad);
    eng::Log::Error("Rewarded ad failed to load an ad with error : " + ErrorText(error));
    // LoadRewardedAd has already freed the previous ad, so a failed load leaves nothing for the
    // button to offer.
    rewardHave = false;
    SetRewardShown(false);
    return;
  }
  Drop(rewardedAd);
  eng::Log::Info("Rewarded ad loaded with response : " + AdService::Get().ResponseInfo(ad));
  rewardedAd = ad;
  rewardHave = true;
  SetRewardShown(true);
  RegisterEventHandlers(ad, AdFormat::Rewarded);
}

void AdsHandler::ShowRewardedAd() {
  if (!rewardedAd || !AdService::Get().CanShow(rewardedAd)) {
    // A button with nothing behind it would do nothing on every tap.
    eng::Log::Error("Rewarded ad is not ready yet.");
    SetRewardShown(false);
    return;
  }
  const eng::Ref<AdsHandler> self(this);
  // Held by shared pointer so that the flag outlives this call and copies of the callback share
  // it. Each show makes its own.
  auto paid = std::make_shared<bool>(false);
  AdService::Get().Show(rewardedAd, [self, paid](const eng::AdReward& reward) {
    if (*paid) return;  // one reward per show
    *paid = true;
    eng::Log::Info("Rewarded ad rewarded the user. Type: " + reward.type +
                   ", amount: " + eng::FormatNumber(float(reward.amount)) + ".");
    // Comes before the handler test and needs no instance, so the player is paid even when the
    // scene has gone.
    CreditReward();
    if (AdsHandler* h = self.get()) h->SetRewardShown(false);
  });
}

void AdsHandler::CreditReward() {
  // A pointer alone isn't enough: the hub and the spawner must each be present and not marked
  // destroyed, or the 250 goes to the saved balance.
  GlobalVariables* g = GlobalVariables::GlobalVariablesG.get();
  SpawnBox* spawner = g && !g->IsDestroyed() ? g->spawnBox.get() : nullptr;
  if (spawner && !spawner->IsDestroyed())
    spawner->AddReward(kReward);
  else
    SaveGameData::AddBalance(kReward);
}

void AdsHandler::SetRewardShown(bool shown) {
  if (eng::GameObject* o = rewardObject.get()) o->SetActive(shown);
}

void AdsHandler::RegisterEventHandlers(eng::AdId ad, AdFormat format) {
  const std::string name = format == AdFormat::Interstitial ? "Interstitial ad" : "Rewarded ad";
  eng::AdEvents ev;
  ev.paid = [name](int64_t value, const std::string& currency) {
    eng::Log::Info(name + " paid " + std::to_string(value) + " " + currency + ".");
  };
  ev.impression = [name] { eng::Log::Info(name + " recorded an impression."); };
  ev.clicked = [name] { eng::Log::Info(name + " was clicked."); };
  ev.opened = [name] { eng::Log::Info(name + " full screen content opened."); };
  const eng::Ref<AdsHandler> self(this);
  // A rewarded ad that has been shown cannot be shown again: its button goes with it.
  auto spent = [self, format] {
    AdsHandler* h = self.get();
    // Asks about the rewarded ad held now, not the one that raised the event: if a newer one has
    // loaded and can be shown, the button stays.
    if (h && format == AdFormat::Rewarded && !AdService::Get().CanShow(h->rewardedAd)) h->SetRewardShown(false);
  };
  ev.closed = [name, spent] {
    eng::Log::Info(name + " full screen content closed.");
    spent();
  };
  ev.failedToOpen = [name, spent](const eng::AdError& e) {
    eng::Log::Error(name + " failed to open full screen content with error : " + e.message);
    spent();
  };
  AdService::Get().SetEvents(ad, std::move(ev));
}

const eng::MethodTable* AdsHandler::Methods() const {
  // Built on the first call and kept from then on, so the returned pointer stays valid.
  static const eng::MethodTable table{ENG_METHOD(AdsHandler, ShowRewardedAd), ENG_METHOD(AdsHandler, ShowAdInterstitial),
                                      ENG_METHOD(AdsHandler, LoadRewardedAd), ENG_METHOD(AdsHandler, LoadInterstitialAd)};
  return &table;
}
