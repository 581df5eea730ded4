#pragma once
// The consent flow at the start of each shop scene: ask whether consent is required and, while it
// is, show the consent form again after each dismissal.
#include "engine/ads/AdService.h"
#include "engine/core/Engine.h"

class UmpManager : public eng::Behaviour<UmpManager> {
 public:
  uint64_t _consentForm = 0;

  void Start() override;
  void OnConsentInfoUpdated(const eng::AdError* error);
  void LoadConsentForm();
  void OnLoadConsentForm(uint64_t form, const eng::AdError* error);
};
