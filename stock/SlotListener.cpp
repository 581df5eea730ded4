#include "stock/SlotListener.h"

#include "engine/save/SaveStore.h"
#include "shop_state/SaveGameData.h"
#include "stock/BoxDataHolder.h"

void SlotListener::Start() {
  eng::GameObject* box = gameObject()->parent().get();
  boxDataHolder = box ? box->GetComponent<BoxDataHolder>() : nullptr;
  if (!boxDataHolder) eng::Log::Error("SlotListener " + gameObject()->name + ": its parent is not a stock box");
}

void SlotListener::SaveMyValue() {
  // Read the box at the call: the shelf fill may reach a slot before its first frame.
  eng::GameObject* box = gameObject()->parent().get();
  BoxDataHolder* holder = box ? box->GetComponent<BoxDataHolder>() : nullptr;
  if (!holder || holder->UniqueID.empty()) {
    eng::Log::Error("SlotListener " + gameObject()->name + ": no box id; nothing deleted");
    return;
  }
  eng::SaveStore::DeleteKey(holder->UniqueID + gameObject()->name, SaveGameData::kSlotDataFile);
}
