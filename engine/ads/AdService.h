#pragma once
// A local stand-in for a mobile ad SDK and its consent service: no network. Its "ads" are
// full-screen panels of the game's own (a countdown and a close button, drawn by content that
// reads this module) that load after a short delay and can be told to fail, so every path of the
// game's ad code runs in the window and in tests. Every callback and ad event is delivered at the
// module's late step of a frame, never inside the call that asked for it.
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/core/Engine.h"

namespace eng {

enum class AdFormat { Interstitial, Rewarded };
enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };
enum class ConsentAnswer { Agree, Decline, Close };  // close: dismissed with no decision

struct AdError {
  std::string message;
};
struct AdReward {
  std::string type;
  double amount = 0.0;
};
using AdId = uint64_t;  // 0: no ad

// The six events of a loaded ad.
struct AdEvents {
  std::function<void(int64_t value, const std::string& currency)> paid;
  std::function<void()> impression;
  std::function<void()> clicked;
  std::function<void()> opened;
  std::function<void()> closed;
  std::function<void(const AdError&)> failedToOpen;
};

class AdService : public Module {
 public:
  // The stand-in's settings.
  float loadSeconds = 1.0f;  // from a load to its result
  float showSeconds = 5.0f;  // an ad's countdown; a rewarded ad rewards at its end
  bool consentRequiredHere = true;  // whether the player's region asks for consent
  int rewardEvents = 1;  // reward events per rewarded show (a faulty network can send more)
  static inline const std::string kConsentFile = "adconsent.es3";  // the stand-in's own storage

  using LoadDone = std::function<void(AdId ad, const AdError* error)>;

  void Initialize(std::function<void()> done);
  bool initialized() const { return initialized_; }

  void Load(AdFormat format, const std::string& unitId, LoadDone done);
  bool CanShow(AdId ad) const;
  void Show(AdId ad, std::function<void(const AdReward&)> onReward = {});
  void Destroy(AdId ad);
  // Destroy now, or when its show ends if it is on the screen (its owner is going away mid-show).
  void ReleaseWhenClosed(AdId ad);
  std::string ResponseInfo(AdId ad) const;
  void SetEvents(AdId ad, AdEvents events);

  // Scripting: the next load of the format fails, with this error text or with no error object.
  void FailNextLoad(AdFormat format, std::optional<std::string> error);
  // The next show of the format fails to open, with this error text.
  void FailNextShow(AdFormat format, std::string error);

  // The ad on the screen (0 when none), for the overlay and tests.
  AdId showing() const { return showing_; }
  std::optional<AdFormat> showingFormat() const;
  float secondsLeft() const { return showLeft_; }
  void CloseShowing();
  void ClickShowing();
  bool Loading(AdFormat format) const;
  size_t liveAds() const { return ads_.size(); }  // loaded and not destroyed
  int loadsStarted(AdFormat format) const { return loadsStarted_[int(format)]; }

  // Consent.
  void RequestConsentInfoUpdate(bool underAge, std::function<void(const AdError*)> done);
  bool IsConsentFormAvailable() const { return consentRequiredHere; }
  ConsentStatus consentStatus() const { return consent_; }
  void LoadConsentForm(std::function<void(uint64_t form, const AdError*)> done);
  void ShowConsentForm(uint64_t form, std::function<void(const AdError*)> dismissed);
  bool consentFormShowing() const { return formShown_ != 0; }
  void AnswerConsent(ConsentAnswer answer);
  void FailNextConsentUpdate(std::string error);

  void LateFrame() override;
  // A consent form is a screen of the scene: it goes with it (the next scene's flow asks again).
  void OnSceneUnloaded() override;
  int Order() const override { return 50; }

  static AdService& Get() { return Engine::Get().Get<AdService>(); }

 private:
  struct Ad {
    AdFormat format;
    std::string unitId;
    AdEvents events;
    bool shown = false;
    bool release = false;  // destroyed when its show ends
  };
  struct PendingLoad {
    AdFormat format;
    std::string unitId;
    LoadDone done;
    float left;
  };
  void Post(std::function<void()> fn) { queue_.push_back(std::move(fn)); }
  void EndShow();

  bool initialized_ = false;
  std::deque<std::function<void()>> queue_;
  std::deque<PendingLoad> loads_;
  std::map<AdId, Ad> ads_;
  AdId nextId_ = 1;
  std::optional<std::optional<std::string>> failLoad_[2];
  std::optional<std::string> failShow_[2];
  int loadsStarted_[2] = {0, 0};
  AdId showing_ = 0;
  float showLeft_ = 0.0f;
  bool rewardDue_ = false;
  std::function<void(const AdReward&)> onReward_;
  ConsentStatus consent_ = ConsentStatus::Unknown;
  std::optional<std::string> failConsent_;
  uint64_t nextForm_ = 1;
  uint64_t formShown_ = 0;
  std::function<void(const AdError*)> formDismissed_;
};

const char* ToString(ConsentStatus s);
const char* ToString(AdFormat f);

}  // namespace eng
