#include "stock/BoxDestroyer.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/save/SaveStore.h"
#include "shop_state/GlobalVariables.h"
#include "shop_state/NotificationHandler.h"
#include "shop_state/SFXHandler.h"
#include "shop_state/SaveGameData.h"
#include "stock/BoxDataHolder.h"

void BoxDestroyer::OnTriggerEnter(eng::Collider& other) { Consider(other); }
void BoxDestroyer::OnTriggerStay(eng::Collider& other) { Consider(other); }

void BoxDestroyer::Consider(eng::Collider& other) {
  GlobalVariables* g = GlobalVariables::GlobalVariablesG.get();
  eng::GameObject* obj = other.gameObject();
  if (!obj || obj->layer != BoxDataHolder::kLayer || destroyProgress || !g || g->holdingBox) return;
  // The collider may sit on a child of the box.
  BoxDataHolder* box = obj->GetComponentInParent<BoxDataHolder>();
  if (!box) {
    eng::Log::Error("BoxDestroyer: " + obj->name + " is on the stock-box layer but is no stock box");
    return;
  }
  // Only what the player dropped in goes; the delivery pile may push a box here too.
  if (!box->droppedByPlayer) return;
  eng::GameObject* boxObj = box->gameObject();
  colliderObj = obj->self();
  realObj = boxObj->self();
  destroyProgress = true;
  // Off the box layer at once: the look-ray no longer offers it and pick-up refuses it.
  box->disposing = true;
  boxObj->SetLayer(0);
  obj->SetLayer(0);
  eng::Tweens::Scale(boxObj, 0.0f, kShrinkSeconds).SetEase(eng::Ease::OutBounce);
  StartRoutine(DisableKinematic());
}

eng::Routine BoxDestroyer::DisableKinematic() {
  co_await eng::WaitSeconds{0.1f};
  eng::GameObject* boxObj = realObj.get();
  BoxDataHolder* box = boxObj ? boxObj->GetComponent<BoxDataHolder>() : nullptr;
  if (!box) {
    destroyProgress = false;
    co_return;
  }
  if (eng::Rigidbody* rb = box->rigidbody.get()) rb->SetKinematic(true);
  const std::string id = box->UniqueID;
  {
    // Off the list first and in one commit with its place: a kill before the slot keys go leaves
    // only keys nothing reads, never an emptied box that comes back.
    eng::SaveStore::Batch batch;
    if (eng::SaveStore::FileExists(eng::SaveStore::DefaultFile())) SaveGameData::DeleteKeysOf(id);
    auto& list = SaveGameData::prefabData;
    list.erase(std::remove(list.begin(), list.end(), id), list.end());
    SaveGameData::SavePrefabList();
  }
  if (eng::SaveStore::FileExists(SaveGameData::kSlotDataFile))
    eng::Log::Info("Box " + id + ": " + std::to_string(SaveGameData::DeleteKeysOf(id, SaveGameData::kSlotDataFile)) +
                   " slot keys deleted");

  GlobalVariables* g = GlobalVariables::GlobalVariablesG.get();
  if (eng::GameObject* fx = g ? g->dustFXBig.get() : nullptr)
    eng::E().Instantiate(fx, boxObj->position(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  if (SFXHandler* s = g ? g->sfxHandler.get() : nullptr) s->PlayRandomPlace();
  if (NotificationHandler* n = g ? g->notificationHandler.get() : nullptr) n->ShowNotification("BOX DESTROYED");
  eng::E().Destroy(boxObj);
  destroyProgress = false;
}
