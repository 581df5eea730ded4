/*
 * Plays the beep when a collider whose object is on kLayer enters.
 */
#include "customers/ScanEnter.h"

#include "engine/physics/Collider.h"
#include "stock/ShopFeedback.h"

void ScanEnter::OnTriggerEnter(eng::Collider& other) {
  const eng::GameObject* g = other.gameObject();
  if (g && g->layer == kLayer) stock::PlaySfx(kBeepClip);
}
