#include "stock/BigBoxDataHolder.h"

#include <algorithm>
#include <vector>

#include "engine/physics/Rigidbody.h"
#include "engine/save/SaveStore.h"
#include "shop_state/SaveGameData.h"
#include "stock/ShopFeedback.h"
#include "stock/SpawnBox.h"

using eng::SaveStore;

void BigBoxDataHolder::Start() { myRigidbody = gameObject()->GetComponent<eng::Rigidbody>(); }

// On creation, in the frame of its (paid) delivery: a day's load at that frame's end would
// otherwise tear it down before its first frame, charged for and never saved.
void BigBoxDataHolder::Awake() {
  if (!instiatedItem) return;  // a restored box is listed already
  SaveGameData::bigBoxData.push_back(UniqueID);
  SaveStore::Save(UniqueID + "myType", myType);
  SaveGameData::SaveBigBoxList();
}

void BigBoxDataHolder::LoadAsSaved(const std::string& id) {
  UniqueID = id;
  instiatedItem = false;
}

void BigBoxDataHolder::Unpack() {
  GlobalVariables* g = stock::Hub();
  if (!g || g->buildingPlaceMode || unpacked_) return;
  SpawnBox* spawner = g->spawnBox.get();
  if (!spawner || !myPrefabType) {
    eng::Log::Error("Furniture box " + myType + ": no fixture to unpack it into yet");
    return;
  }
  const std::string placedBefore = spawner->lastPlacedId;
  spawner->SpawnGhost(myPrefabType.get());
  if (!g->buildingPlaceMode) return;  // refused
  unpacked_ = true;
  if (eng::Rigidbody* body = myRigidbody.get()) {
    wasKinematic_ = body->isKinematic();
    body->SetKinematic(true);
  }
  restPosition_ = gameObject()->position();
  restRotation_ = gameObject()->rotation();
  // Out of the shop, where the parked fixtures wait: at the origin it would stand in the shop's
  // middle, in the way of the ghost and the aim.
  gameObject()->SetPosition(SpawnBox::kParkedPosition);
  StartRoutine(WaitPut(placedBefore));
}

bool BigBoxDataHolder::FixtureSaved(const std::string& id) {
  const auto list = SaveStore::LoadOr<std::vector<std::string>>("shelfData", {});
  return std::find(list.begin(), list.end(), id) != list.end() && SaveStore::KeyExists(id + "pos") &&
         SaveStore::KeyExists(id + "rot");
}

void BigBoxDataHolder::FixturePlaced(const std::string& id) {
  if (unpacked_ && !gameObject()->IsDestroyed() && FixtureSaved(id)) Consume();
}

eng::Routine BigBoxDataHolder::WaitPut(std::string placedBefore) {
  co_await eng::WaitWhile([] {
    GlobalVariables* g = stock::Hub();
    return g && g->buildingPlaceMode;
  });
  GlobalVariables* g = stock::Hub();
  SpawnBox* spawner = g ? g->spawnBox.get() : nullptr;
  placedId_ = spawner ? spawner->lastPlacedId : std::string();
  if (placedId_.empty() || placedId_ == placedBefore) {
    eng::Log::Error("Furniture box " + UniqueID + ": build mode ended with nothing placed; the box is back");
    PutBack();
    co_return;
  }
  // The fixture saves itself a moment after it stands; the box goes only after that.
  co_await eng::WaitUntil([this] { return FixtureSaved(placedId_); });
  Consume();
}

void BigBoxDataHolder::Consume() {
  auto& list = SaveGameData::bigBoxData;
  const auto it = std::find_if(list.begin(), list.end(),
                               [this](const std::string& e) { return !UniqueID.empty() && e.find(UniqueID) != std::string::npos; });
  if (it != list.end())
    list.erase(it);
  else
    eng::Log::Error("Furniture box " + UniqueID + " was not listed; its key is deleted all the same");
  // The list first: a kill between the two leaves a stray key, never a listed box without a type.
  SaveGameData::SaveBigBoxList();
  SaveStore::DeleteKey(UniqueID + "myType");
  eng::E().Destroy(gameObject());
}

void BigBoxDataHolder::PutBack() {
  unpacked_ = false;
  gameObject()->SetPositionAndRotation(restPosition_, restRotation_);
  if (eng::Rigidbody* body = myRigidbody.get()) body->SetKinematic(wasKinematic_);
}

const eng::MethodTable* BigBoxDataHolder::Methods() const {
  static const eng::MethodTable table{ENG_METHOD_ARG(BigBoxDataHolder, LoadAsSaved, std::string),
                                      ENG_METHOD(BigBoxDataHolder, Unpack)};
  return &table;
}
