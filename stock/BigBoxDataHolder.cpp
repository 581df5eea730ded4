#include "stock/BigBoxDataHolder.h"

#include "engine/save/SaveStore.h"
#include "shop_state/SaveGameData.h"

// On creation, in the frame of its (paid) delivery: a day's load at that frame's end would
// otherwise tear it down before its first frame, charged for and never saved.
void BigBoxDataHolder::Awake() {
  if (!instiatedItem) return;  // a restored box is listed already
  SaveGameData::bigBoxData.push_back(UniqueID);
  eng::SaveStore::Save(UniqueID + "myType", myType);
  SaveGameData::SaveBigBoxList();
}

void BigBoxDataHolder::LoadAsSaved(const std::string& id) {
  UniqueID = id;
  instiatedItem = false;
}

const eng::MethodTable* BigBoxDataHolder::Methods() const {
  static const eng::MethodTable table{ENG_METHOD_ARG(BigBoxDataHolder, LoadAsSaved, std::string)};
  return &table;
}
