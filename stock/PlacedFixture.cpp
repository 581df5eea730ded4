/*
 * Keeps the saved record of a placed fixture and starts its move. Register, SavePose and Unlist
 * write under keys made from the fixture's id, grouped in a batch, and Restore reads the same pose
 * keys back. ShowDestroyed and StartMove work on the live object and the hub and leave the save
 * alone.
 */
#include "stock/PlacedFixture.h"

#include <algorithm>

#include "engine/core/Guid.h"
#include "shop_state/GlobalVariables.h"
#include "shop_state/SaveGameData.h"
#include "engine/save/SaveStore.h"
#include "stock/ShopFeedback.h"
#include "stock/SpawnBox.h"

using eng::SaveStore;

namespace fixture {

void Register(const char* what, const eng::GameObject& fixture, const std::string& id, const eng::ObjRef& ghost) {
  if (!eng::IsGuid(id)) {
    eng::Log::Error(std::string(what) + " " + fixture.name + ": \"" + id + "\" is no id; not saved");
    return;
  }
  SaveStore::Batch batch;  // listed with its kind and pose, or not at all
  auto& list = SaveGameData::shelfData;
  // Registering an id again refreshes its kind and pose without listing it twice.
  if (std::find(list.begin(), list.end(), id) == list.end()) list.push_back(id);
  const eng::GameObject* g = ghost.get();
  // Without a ghost the fixture's own name stands in as its kind.
  SaveStore::Save(id + "myType", g ? g->name : fixture.name);
  SavePose(fixture, id);
  SaveGameData::SaveShelfList();
}

// A missing key falls back to the world origin or to no rotation, each independently of the other.
void Restore(eng::GameObject& fixture, const std::string& id) {
  fixture.SetPositionAndRotation(SaveStore::LoadOr<glm::vec3>(id + "pos", glm::vec3(0.0f)),
                                 SaveStore::LoadOr<glm::quat>(id + "rot", glm::quat(1, 0, 0, 0)));
}

void SavePose(const eng::GameObject& fixture, const std::string& id) {
  SaveStore::Batch batch;
  SaveStore::Save(id + "pos", fixture.position());
  SaveStore::Save(id + "rot", fixture.rotation());
}

void Unlist(const std::string& id) {
  SaveStore::Batch batch;
  // Keys are deleted only when a saved list exists; the list in memory is cleaned and saved in
  // either case.
  if (SaveStore::KeyExists("shelfData")) SaveGameData::DeleteKeysOf(id);
  auto& list = SaveGameData::shelfData;
  list.erase(std::remove(list.begin(), list.end(), id), list.end());
  SaveGameData::SaveShelfList();
}

void ShowDestroyed(eng::GameObject& fixture, const std::string& toast, float seconds) {
  GlobalVariables* g = stock::Hub();
  if (eng::GameObject* dust = g ? g->dustFXBig.get() : nullptr)
    eng::E().Instantiate(dust, fixture.position(), glm::quat(1, 0, 0, 0));
  if (SFXHandler* s = g ? g->sfxHandler.get() : nullptr) s->PlayRandomPlace();
  stock::Toast(toast);
  // This only shrinks the fixture to nothing; taking the object out of the scene is left to the
  // caller.
  eng::Tweens::Scale(&fixture, 0.0f, seconds).SetEase(eng::Ease::OutBounce);
}

// The hub's move state is set before the spawner is called, so it is already in place when the
// ghost is made.
void StartMove(GlobalVariables& g, eng::GameObject& fixture, const eng::ObjRef& ghost) {
  g.instanceMove = fixture.self();
  g.buildingPlaceMode = true;
  g.rearrangeItem = true;
  if (eng::GameObject* move = g.Move.get()) move->SetActive(false);
  if (SpawnBox* spawner = g.spawnBox.get()) spawner->SpawnGhostMove(&fixture, ghost.get());
  if (eng::GameObject* hud = g.ghostHUD.get()) hud->SetActive(true);
}

}  // namespace fixture
