/*
 * Simulates loading, showing and rewarding ads and asking for consent. Load files an entry that
 * LateFrame counts down and turns into an ad id or an error; Show takes such an id and puts that
 * ad on the screen, LateFrame runs its countdown, and EndShow takes it off. Callbacks go through
 * Post into one queue that LateFrame drains last. Failures armed by the FailNext methods are used
 * up by the next matching operation.
 */
#include "engine/ads/AdService.h"

#include "engine/save/SaveStore.h"

namespace eng {

namespace {
constexpr int64_t kPaidMicros = 1500;  // what the stand-in "earns" per impression
}

const char* ToString(ConsentStatus s) {
  switch (s) {
    case ConsentStatus::Unknown: return "unknown";
    case ConsentStatus::NotRequired: return "notRequired";
    case ConsentStatus::Required: return "required";
    case ConsentStatus::Obtained: return "obtained";
  }
  return "unknown";
}

const char* ToString(AdFormat f) { return f == AdFormat::Interstitial ? "interstitial" : "rewarded"; }

// The flag turns true when the queue is drained, so initialized() is still false right after the
// first call.
void AdService::Initialize(std::function<void()> done) {
  Post([this, done] {
    initialized_ = true;
    if (done) done();
  });
}

void AdService::Load(AdFormat format, const std::string& unitId, LoadDone done) {
  ++loadsStarted_[int(format)];
  loads_.push_back({format, unitId, std::move(done), loadSeconds});
}

bool AdService::Loading(AdFormat format) const {
  for (const PendingLoad& l : loads_)
    if (l.format == format) return true;
  return false;
}

// An ad opens at most once, and not while another is on the screen.
bool AdService::CanShow(AdId ad) const {
  const auto it = ads_.find(ad);
  return it != ads_.end() && !it->second.shown && showing_ == 0;
}

void AdService::Show(AdId ad, std::function<void(const AdReward&)> onReward) {
  if (!CanShow(ad)) return;
  Ad& a = ads_.at(ad);
  // Set before the failure check, so a show that fails to open uses the ad up as well.
  a.shown = true;
  if (auto& fail = failShow_[int(a.format)]) {
    const AdError error{*fail};
    fail.reset();
    if (a.events.failedToOpen) Post([fn = a.events.failedToOpen, error] { fn(error); });
    return;
  }
  showing_ = ad;
  showLeft_ = showSeconds;
  rewardDue_ = a.format == AdFormat::Rewarded;
  onReward_ = std::move(onReward);
  if (a.events.opened) Post(a.events.opened);
  if (a.events.impression) Post(a.events.impression);
  if (a.events.paid) Post([fn = a.events.paid] { fn(kPaidMicros, "USD"); });
}

// Closing before the countdown ends drops the reward: with a 5 s countdown, a close after 3 s pays
// nothing. Rewards already posted hold their own copy of the callback.
void AdService::EndShow() {
  const auto it = ads_.find(showing_);
  if (it != ads_.end() && it->second.events.closed) Post(it->second.events.closed);
  if (it != ads_.end() && it->second.release) ads_.erase(it);
  showing_ = 0;
  showLeft_ = 0.0f;
  rewardDue_ = false;
  onReward_ = nullptr;
}

// The entry of a showing ad must outlive the show, because EndShow reads its closed handler from
// there.
void AdService::ReleaseWhenClosed(AdId ad) {
  if (ad != showing_) {
    Destroy(ad);
    return;
  }
  if (auto it = ads_.find(ad); it != ads_.end()) it->second.release = true;
}

// The dismissed callback is dropped without being called.
void AdService::OnSceneUnloaded() {
  formShown_ = 0;
  formDismissed_ = nullptr;
}

void AdService::CloseShowing() {
  if (showing_) EndShow();
}

void AdService::ClickShowing() {
  const auto it = ads_.find(showing_);
  if (it != ads_.end() && it->second.events.clicked) Post(it->second.events.clicked);
}

std::optional<AdFormat> AdService::showingFormat() const {
  const auto it = ads_.find(showing_);
  if (it == ads_.end()) return std::nullopt;
  return it->second.format;
}

void AdService::Destroy(AdId ad) {
  if (ad == showing_) {  // taken off the screen without its events
    showing_ = 0;
    rewardDue_ = false;
    onReward_ = nullptr;
  }
  ads_.erase(ad);
}

std::string AdService::ResponseInfo(AdId ad) const {
  const auto it = ads_.find(ad);
  if (it == ads_.end()) return {};
  return std::string("local stand-in, ") + ToString(it->second.format) + " unit " + it->second.unitId + ", ad " +
         std::to_string(ad);
}

void AdService::SetEvents(AdId ad, AdEvents events) {
  if (auto it = ads_.find(ad); it != ads_.end()) it->second.events = std::move(events);
}

// The outer optional marks the failure as armed and the inner one holds its text, so an empty
// error still makes the load fail, with a null error pointer.
void AdService::FailNextLoad(AdFormat format, std::optional<std::string> error) {
  failLoad_[int(format)] = std::move(error);
}

void AdService::FailNextShow(AdFormat format, std::string error) { failShow_[int(format)] = std::move(error); }

void AdService::RequestConsentInfoUpdate(bool /*underAge*/, std::function<void(const AdError*)> done) {
  Post([this, done] {
    // Checked when the queue runs, not at the request; a failure leaves the consent status as it
    // was.
    if (failConsent_) {
      const AdError error{*failConsent_};
      failConsent_.reset();
      if (done) done(&error);
      return;
    }
    if (!consentRequiredHere)
      consent_ = ConsentStatus::NotRequired;
    else
      consent_ = SaveStore::KeyExists("decision", kConsentFile) ? ConsentStatus::Obtained : ConsentStatus::Required;
    if (done) done(nullptr);
  });
}

void AdService::LoadConsentForm(std::function<void(uint64_t, const AdError*)> done) {
  Post([this, done] {
    if (!consentRequiredHere) {
      const AdError error{"no consent form for this region"};
      if (done) done(0, &error);
      return;
    }
    if (done) done(nextForm_++, nullptr);
  });
}

// One form shows at a time; a refused call still gets its callback, with an error.
void AdService::ShowConsentForm(uint64_t form, std::function<void(const AdError*)> dismissed) {
  if (form == 0 || formShown_ != 0) {
    const AdError error{form == 0 ? "no consent form" : "a consent form is already showing"};
    Post([dismissed, error] {
      if (dismissed) dismissed(&error);
    });
    return;
  }
  formShown_ = form;
  formDismissed_ = std::move(dismissed);
}

void AdService::AnswerConsent(ConsentAnswer answer) {
  if (!formShown_) return;
  // Either decision counts as obtained; closing saves nothing and leaves the status unchanged.
  if (answer != ConsentAnswer::Close) {
    SaveStore::Save("decision", std::string(answer == ConsentAnswer::Agree ? "agree" : "decline"), kConsentFile);
    consent_ = ConsentStatus::Obtained;
  }
  formShown_ = 0;
  auto done = std::move(formDismissed_);
  formDismissed_ = nullptr;
  Post([done] {
    if (done) done(nullptr);
  });
}

void AdService::FailNextConsentUpdate(std::string error) { failConsent_ = std::move(error); }

// Runs on unscaled time, so scaling the game time does not slow loads or countdowns.
void AdService::LateFrame() {
  const float dt = Engine::Get().time.unscaledDeltaTime;
  for (PendingLoad& l : loads_) l.left -= dt;
  // Only the front is tested, so loads finish in request order even if a later one has less time
  // left. The tolerance lets a rounding remainder such as 0.0000005 s count as done.
  while (!loads_.empty() && loads_.front().left <= 1e-6f) {
    PendingLoad l = std::move(loads_.front());
    loads_.pop_front();
    auto& fail = failLoad_[int(l.format)];
    if (fail || l.unitId.empty()) {
      std::optional<std::string> text = fail ? *fail : std::optional<std::string>("no ad unit id");
      fail.reset();
      Post([done = l.done, text] {
        if (!done) return;
        if (text) {
          const AdError error{*text};
          done(0, &error);
        } else {
          done(0, nullptr);
        }
      });
      continue;
    }
    const AdId id = nextId_++;
    // Stored before the callback is posted, so the callback can show the ad at once.
    ads_[id] = Ad{l.format, l.unitId, {}, false};
    Post([done = l.done, id] {
      if (done) done(id, nullptr);
    });
  }
  if (showing_) {
    showLeft_ -= dt;
    if (showLeft_ <= 0.0f) {
      showLeft_ = 0.0f;
      if (rewardDue_) {
        // The time left stays at 0 until the ad is closed, so later frames get here too; clearing
        // the flag keeps the rewards from being posted again.
        rewardDue_ = false;
        if (auto fn = onReward_)
          for (int i = 0; i < rewardEvents; ++i) Post([fn] { fn(AdReward{"coins", 10.0}); });
      }
    }
  }
  // Callbacks may ask for more; what they post waits for the next frame.
  std::deque<std::function<void()>> now;
  now.swap(queue_);
  for (auto& fn : now) fn();
}

}  // namespace eng
