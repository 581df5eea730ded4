/*
 * Destroys an object that enters the trigger only if its tag matches.
 */
#include "customers/npcKill.h"

#include "engine/physics/Collider.h"

void npcKill::OnTriggerEnter(eng::Collider& other) {
  eng::GameObject* g = other.gameObject();
  if (g && g->CompareTag("deathNPC")) eng::E().Destroy(g);
}
