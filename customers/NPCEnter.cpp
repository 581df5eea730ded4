/*
 * Start caches the audio source of its own object; an entering collider must pass both the tag and
 * the NPC test before basket and bell, each skipped when missing.
 */
#include "customers/NPCEnter.h"

#include "customers/NPC.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"

void NPCEnter::Start() { myAudio = gameObject()->GetComponent<eng::AudioSource>(); }

void NPCEnter::OnTriggerEnter(eng::Collider& other) {
  eng::GameObject* g = other.gameObject();
  if (!g || !g->CompareTag("NPC")) return;
  const NPC* c = g->GetComponent<NPC>();
  if (!c) return;
  if (eng::GameObject* basket = c->Basket.get()) basket->SetActive(true);
  if (eng::AudioSource* a = myAudio.get(); a && bellClip) a->PlayOneShot(bellClip);
}
