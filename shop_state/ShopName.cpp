#include "shop_state/ShopName.h"

#include "engine/save/SaveStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "shop_state/GlobalVariables.h"
#include "shop_state/SaveGameData.h"
#include "stock/SpawnBox.h"

void ShopName::Start() {
  if (tutorial) return;
  // Only for the new game the load has just found (the panel may be shown by others too). The
  // credit and the marker commit together: a kill leaves a new game to come or both saved.
  eng::SaveStore::Batch batch;
  GlobalVariables* g = GlobalVariables::GlobalVariablesG.get();
  const SaveGameData* save = SaveGameData::SaveGameGlobal.get();
  if (!save || !save->newSave) {
    eng::Log::Info("ShopName: not a new game; no start credit");
  } else if (SpawnBox* spawner = g ? g->spawnBox.get() : nullptr) {
    spawner->AddToBalance(kStartCredit);
  } else {
    eng::Log::Error("ShopName: no spawner to pay the start credit");
  }
  eng::SaveStore::Save("Tutorial", SaveGameData::Tutorial);
  if (eng::Button* b = ReTutorial.get()) b->interactable = false;
}

void ShopName::SetShopName() {
  eng::InputField* field = ShopNameField.get();
  std::string name = field ? field->text() : std::string();
  GlobalVariables* g = GlobalVariables::GlobalVariablesG.get();
  SaveGameData* save = g ? g->saveData.get() : nullptr;
  if (eng::Text* label = save ? save->ShopName.get() : nullptr) label->text = name;
  eng::SaveStore::Save("ShopName", name);
}

const eng::MethodTable* ShopName::Methods() const {
  static const eng::MethodTable table{ENG_METHOD(ShopName, SetShopName)};
  return &table;
}
