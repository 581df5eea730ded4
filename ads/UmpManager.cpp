/*
 * Runs the consent flow as a chain, each step started from the callback of the one before: update
 * the consent info, load a form, show it, and load again once it is dismissed. An error at any
 * step is logged and ends the chain.
 */
#include "ads/UmpManager.h"

using eng::AdService;

void UmpManager::Start() {
  const eng::Ref<UmpManager> self(this);
  AdService::Get().RequestConsentInfoUpdate(false, [self](const eng::AdError* error) {
    if (UmpManager* u = self.get()) u->OnConsentInfoUpdated(error);
  });
}

void UmpManager::OnConsentInfoUpdated(const eng::AdError* error) {
  if (error) {
    eng::Log::Error(error->message);
    return;
  }
  if (AdService::Get().IsConsentFormAvailable()) LoadConsentForm();
}

void UmpManager::LoadConsentForm() {
  const eng::Ref<UmpManager> self(this);
  AdService::Get().LoadConsentForm([self](uint64_t form, const eng::AdError* error) {
    if (UmpManager* u = self.get()) u->OnLoadConsentForm(form, error);
  });
}

void UmpManager::OnLoadConsentForm(uint64_t form, const eng::AdError* error) {
  if (error) {
    eng::Log::Error(error->message);
    return;
  }
  _consentForm = form;
  // The status is read after each load, which is what ends the loop: once it is no longer
  // Required, the form just loaded is kept but not shown.
  if (AdService::Get().consentStatus() != eng::ConsentStatus::Required) return;
  const eng::Ref<UmpManager> self(this);
  AdService::Get().ShowConsentForm(form, [self](const eng::AdError* showError) {
    if (showError) {
      eng::Log::Error(showError->message);
      return;
    }
    // Dismissed: while consent is still required the form comes back.
    if (UmpManager* u = self.get()) u->LoadConsentForm();
  });
}
