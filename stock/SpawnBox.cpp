/*
 * Creates the shop's boxes and carries a fixture through build mode. A box call picks a live spawn
 * point, writes a new id on the template and copies it. SpawnGhost or SpawnGhostMove puts a ghost
 * into the hub's raycastGhost; SpawnCustomShelf later takes the ghost's pose for the fixture,
 * removes the ghost and ends the mode through EndBuildMode. The state of a placement is held on
 * the hub, where buildingPlaceMode, rearrangeItem, instanceMove and raycastGhost have to change
 * together.
 */
#include "stock/SpawnBox.h"

#include "engine/core/Guid.h"
#include "engine/save/SaveStore.h"
#include "engine/ui/Button.h"
#include "shop_state/SaveGameData.h"
#include "shop_state/XPFill.h"
#include "stock/BigBoxDataHolder.h"
#include "stock/BoxDataHolder.h"
#include "stock/BoxPlacement.h"
#include "stock/ShopFeedback.h"

namespace {
void SetShown(const eng::ObjRef& r, bool on) {
  if (eng::GameObject* g = r.get()) g->SetActive(on);
}
}  // namespace

// Empty refs and destroyed points are dropped before the random choice, so a returned point is
// live. The text in what only names the kind of point in the log.
eng::GameObject* SpawnBox::PickPoint(const std::vector<eng::ObjRef>& points, const char* what) {
  std::vector<eng::GameObject*> live;
  for (const eng::ObjRef& p : points)
    if (eng::GameObject* g = p.get(); g && !g->IsDestroyed()) live.push_back(g);
  if (live.empty()) {
    eng::Log::Error(std::string("SpawnBox: no ") + what + " spawn point; nothing created");
    return nullptr;
  }
  return live[size_t(eng::Random::Range(0, int(live.size())))];
}

eng::GameObject* SpawnBox::SpawnCustomBox(const std::string& itemID, int amount) {
  eng::GameObject* tmpl = InteractiveBox.get();
  BoxDataHolder* data = tmpl ? tmpl->GetComponent<BoxDataHolder>() : nullptr;
  if (!data) {
    eng::Log::Error("SpawnBox: no stock-box template with a BoxDataHolder; " + itemID + " not delivered");
    return nullptr;
  }
  eng::GameObject* point = PickPoint(slots, "stock-box");
  // Leaving before the template is written means a failed delivery puts no new id or contents on
  // it.
  if (!point) return nullptr;
  // The template keeps these four values after the copy, so all of them are set again for each
  // delivery; a leftover amount would go into the next box.
  data->instiatedItem = true;
  data->UniqueID = eng::NewGuid();
  data->secretItemId = itemID;
  data->secretAmount = amount;
  // On the floor clear of the boxes already there, not dropped into one of them.
  const glm::vec3 at = BoxPlacement::FreeSpot(*tmpl, point->rotation() * tmpl->localRotation,
                                              BoxPlacement::LyingBoxes(nullptr), slots);
  eng::GameObject* box = eng::E().Instantiate(tmpl, point);
  box->SetPosition(at);
  // Kept for the next run: when the boxes are planned there, the fixtures this spot kept clear of
  // do not yet stand at their own saved places.
  eng::SaveStore::Save(data->UniqueID + "pos", at);
  theObj = box;
  stock::Toast(itemID + " x" + std::to_string(amount) + " HAS ARRIVED!");
  return box;
}

eng::GameObject* SpawnBox::SpawnCustomBigBox(eng::GameObject* boxTo) {
  BigBoxDataHolder* data = boxTo ? boxTo->GetComponent<BigBoxDataHolder>() : nullptr;
  if (!data) {
    eng::Log::Error("SpawnBox: the furniture-box template is missing or carries no BigBoxDataHolder");
    return nullptr;
  }
  eng::GameObject* point = PickPoint(bigBoxSlots, "furniture-box");
  if (!point) return nullptr;
  data->instiatedItem = true;
  data->UniqueID = eng::NewGuid();
  eng::GameObject* box = eng::E().Instantiate(boxTo, point);
  // Unlike a stock box, a furniture box stands exactly on its point: no free spot is searched and
  // no position is saved here.
  box->SetPosition(point->position());
  theObj = box;
  return box;
}

void SpawnBox::SpawnGhost(eng::GameObject* ghost) {
  GlobalVariables* g = stock::Hub();
  if (!g) return;
  // One ghost at a time: a second one would leave the first with no way out of build mode.
  if (g->buildingPlaceMode) {
    eng::Log::Info("SpawnBox: a placement already runs; no second ghost");
    return;
  }
  if (!ghost) {
    eng::Log::Error("SpawnBox: no placement-ghost template; build mode not started");
    return;
  }
  SetShown(g->ghostHUD, true);
  g->buildingPlaceMode = true;
  // The ghost starts at the template's own local pose, while SpawnGhostMove starts it where the
  // fixture stands.
  g->raycastGhost = eng::E().Instantiate(ghost, ghost->localPosition, ghost->localRotation);
  theObj = g->raycastGhost;
}

void SpawnBox::SpawnGhostMove(eng::GameObject* currentPos, eng::GameObject* ghost) {
  GlobalVariables* g = stock::Hub();
  if (!g) return;
  eng::GameObject* moved = g->instanceMove.get();
  if (!ghost || !currentPos || !moved) {
    // The caller has entered build mode already; leave it again rather than stay stuck in it.
    eng::Log::Error("SpawnBox: a move needs the fixture, its pose and its ghost template; move dropped");
    EndBuildMode();
    return;
  }
  SetShown(g->ghostHUD, true);
  g->raycastGhost = eng::E().Instantiate(ghost, currentPos->position(), currentPos->rotation());
  // Parked only after the ghost has taken its pose: if currentPos is the moved fixture itself, the
  // reverse order would create the ghost at the parking place too.
  moved->SetPosition(kParkedPosition);
}

// The name of one object chooses the class and the other object must carry its component. For a
// new fixture both are the template; for a move the name comes from the template and the component
// from the moved fixture. A name such as "SideCashier (2)" looks for the SideCashier mark, and a
// name with neither word looks for the kind whose mark is empty. Null means the carrier has no
// known fixture component.
const FixtureKind* SpawnBox::KindFor(const eng::GameObject& named, const eng::GameObject& carrier) const {
  const std::string& name = named.name;
  const char* mark = name.find("SideCashier") != std::string::npos      ? "SideCashier"
                     : name.find("VendingMachine") != std::string::npos ? "VendingMachine"
                                                                        : "";
  for (const FixtureKind& k : fixtureKinds)
    if (k.nameMark == mark && k.present(carrier)) return &k;
  // The name's class is not on the object: use the fixture component that is.
  for (const FixtureKind& k : fixtureKinds)
    if (k.present(carrier)) {
      eng::Log::Info("SpawnBox: " + name + " carries no component of the class its name says; using the one it has");
      return &k;
    }
  return nullptr;
}

// Needs a hub, which its callers have checked. It does not touch raycastGhost: the code that
// places a fixture destroys the ghost and clears that ref itself.
void SpawnBox::EndBuildMode() {
  GlobalVariables* g = stock::Hub();
  g->buildingPlaceMode = false;
  g->rearrangeItem = false;
  g->instanceMove = {};
  SetShown(g->ghostHUD, false);
  SetShown(g->ghostPlace, false);
}

void SpawnBox::SpawnCustomShelf(eng::GameObject* finalObj) {
  GlobalVariables* g = stock::Hub();
  if (!g) return;
  if (g->rotateHappen) {
    eng::Log::Info("SpawnBox: Place while the ghost turns; refused");
    return;
  }
  eng::GameObject* ghost = g->raycastGhost.get();
  if (!ghost || ghost->IsDestroyed()) {
    eng::Log::Error("SpawnBox: Place without a live ghost; nothing placed");
    // Build mode has no cancel: with no ghost left to place, it would never end.
    if (g->buildingPlaceMode) EndBuildMode();
    return;
  }
  if (!finalObj) {
    eng::Log::Error("SpawnBox: Place without a fixture template; nothing placed");
    return;
  }
  eng::Engine& e = eng::E();
  // rearrangeItem separates the two uses of the Place button: set, the existing fixture is brought
  // back from its parking place; clear, a new one is copied from the template.
  if (g->rearrangeItem) {
    eng::GameObject* moved = g->instanceMove.get();
    if (!moved || moved->IsDestroyed()) {
      // Gone while its ghost was out: nothing is left to place or save, and build mode ends.
      eng::Log::Error("SpawnBox: the moved fixture is gone; its ghost is removed and nothing saved");
      e.Destroy(ghost);
      g->raycastGhost = {};
      EndBuildMode();
      return;
    }
    const FixtureKind* kind = KindFor(*finalObj, *moved);
    if (!kind) {
      eng::Log::Error("SpawnBox: the moved fixture carries no fixture component; nothing placed");
      return;
    }
    // The listeners go only once the kind is known. A Place refused above for lack of a fixture
    // component therefore keeps the button, the ghost and build mode as they were.
    if (eng::Button* b = g->PlaceItemButton.get()) b->onClick.RemoveAllListeners();
    moved->SetPositionAndRotation(ghost->position(), ghost->rotation());
    if (eng::GameObject* dust = g->dustFXBig.get()) e.Instantiate(dust, moved->position(), glm::quat(1, 0, 0, 0));
    e.Destroy(ghost);
    g->raycastGhost = {};
    // Has to follow SetPositionAndRotation, so that the fixture is saved at its new pose and not
    // at the parking place.
    kind->saveObjectData(*moved);
    EndBuildMode();
    if (SFXHandler* s = g->sfxHandler.get()) s->PlayRandomPlace();
    stock::Toast("OBJECT MOVED");
    return;
  }
  const FixtureKind* kind = KindFor(*finalObj, *finalObj);
  if (!kind) {
    eng::Log::Error("SpawnBox: " + finalObj->name + " carries no fixture component; nothing placed");
    return;
  }
  if (eng::Button* b = g->PlaceItemButton.get()) b->onClick.RemoveAllListeners();
  lastPlacedId = eng::NewGuid();
  kind->markNew(*finalObj, lastPlacedId);
  eng::GameObject* placed = nullptr;
  {
    // A fixture that saves itself on creation is listed in the commit that uses up its box.
    eng::SaveStore::Batch batch;
    // The new fixture takes the ghost's pose, so the ghost is destroyed only after this copy
    // exists.
    placed = e.Instantiate(finalObj, ghost->position(), ghost->rotation());
    // Each furniture box found is told the new id; nothing here works out which of them the
    // fixture came from.
    for (BigBoxDataHolder* box : e.FindObjectsOfType<BigBoxDataHolder>(false)) box->FixturePlaced(lastPlacedId);
  }
  theObj = placed;
  e.Destroy(ghost);
  g->raycastGhost = {};
  EndBuildMode();
  if (eng::GameObject* dust = g->dustFXBig.get()) e.Instantiate(dust, placed->position(), glm::quat(1, 0, 0, 0));
  if (SFXHandler* s = g->sfxHandler.get()) s->PlayRandomPlace();
  stock::Toast("SHELF PLACED");
}

void SpawnBox::AddToBalance(float amount) { SaveGameData::AddBalance(amount); }

void SpawnBox::AddReward(float amount) {
  // The toast appears only when AddBalance returns true.
  if (SaveGameData::AddBalance(amount)) stock::Toast("REWARD RECEIVED! 250$");
}

void SpawnBox::AddXP(float amount) { XPFill::AddFill(amount); }

void SpawnBox::SampleText(const std::string& text) { stock::Toast(text); }
