#include "shop_state/SaveGameData.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <unordered_set>

#include "engine/core/Guid.h"
#include "engine/core/Numbers.h"
#include "engine/render/MeshRenderer.h"
#include "engine/save/SaveStore.h"
#include "engine/ui/Text.h"
#include "engine/ui/TypedText.h"
#include "shop_state/DayFinalizerData.h"
#include "shop_state/GlobalVariables.h"
#include "shop_state/NotificationHandler.h"
#include "stock/BoxPlacement.h"

using eng::SaveStore;

eng::Ref<SaveGameData> SaveGameData::SaveGameGlobal;
money::Cents SaveGameData::BalanceCents = 0;
money::DollarView SaveGameData::Balance{SaveGameData::BalanceCents};
int SaveGameData::StoreLevel = 1;
bool SaveGameData::Tutorial = false;
bool SaveGameData::shopExpand = false;
bool SaveGameData::shopExpandLV2 = false;
bool SaveGameData::canColor = false;
std::vector<std::string> SaveGameData::prefabData;
std::vector<std::string> SaveGameData::shelfData;
std::vector<std::string> SaveGameData::bigBoxData;
eng::Color SaveGameData::shopTextColor;
eng::Color SaveGameData::shopColor;
std::vector<std::string> SaveGameData::ShelfSlotES3_Temp;
bool SaveGameData::saveFailureShown = false;

namespace {

constexpr std::array<const char*, 5> kBigBoxTypes = {"Shelf-Single", "Fridge", "Freezer", "SideCashier",
                                                      "VendingMachine04"};
constexpr std::array<const char*, 6> kFixtureTypes = {"Shelf - Single", "Shelving - Prefab", "Fridge",
                                                       "Freezer", "SideCashier", "VendingMachine04"};

// Reads a saved id list into `list`. The save is outside input: empty entries and repeated ids
// are dropped with an error each, and the cleaned list is written back so memory and store agree.
bool LoadIdList(const std::string& key, std::vector<std::string>& list) {
  if (!SaveStore::KeyExists(key)) return false;
  std::vector<std::string> saved = SaveStore::LoadOr<std::vector<std::string>>(key, list);
  std::vector<std::string> clean;
  std::unordered_set<std::string> seen;
  for (size_t i = 0; i < saved.size(); ++i) {
    const std::string& id = saved[i];
    if (id.empty()) {
      eng::Log::Error("Load: \"" + key + "\" entry " + std::to_string(i) + " is empty; skipped");
      continue;
    }
    if (!seen.insert(id).second) {
      eng::Log::Error("Load: \"" + key + "\" lists " + id + " twice; the repeat is skipped");
      continue;
    }
    clean.push_back(id);
  }
  if (clean.size() != saved.size()) SaveStore::Save(key, clean);
  list = std::move(clean);
  return true;
}

// The saved type of a listed id; false (logged) when it has none.
bool LoadType(const std::string& listKey, const std::string& id, std::string& type) {
  const std::string key = id + "myType";
  if (!SaveStore::KeyExists(key)) {
    eng::Log::Error("Load: " + listKey + " id " + id + " has no \"myType\"; skipped, its keys kept");
    return false;
  }
  type = SaveStore::LoadOr<std::string>(key, std::string());
  return true;
}

// Gives the template the saved id and marks it as an old object, so the copy restores itself
// instead of registering as new. Each saved kind's component (stock box, furniture box, shelf
// unit, vending machine, side cashier) answers the message "LoadAsSaved" with the id; a template
// where none does is a content error.
bool MarkTemplateOld(eng::GameObject* tmpl, const std::string& id) {
  if (tmpl->SendMessage("LoadAsSaved", id)) return true;
  eng::Log::Error("Load: template " + tmpl->name + " has no component that answers LoadAsSaved; " + id + " kept");
  return false;
}

}  // namespace

// ---------------------------------------------------------------- money and savers

namespace {

bool Refuse(const std::string& what) {
  eng::Log::Error("Money: refused " + what + "; the balance stays " + money::FormatF2(SaveGameData::BalanceCents));
  return false;
}

}  // namespace

bool SaveGameData::AddBalanceCents(money::Cents amount) {
  if (!money::InRange(amount)) return Refuse("an amount of " + money::ToText(amount) + " cents");
  // Both in range, so the sum cannot overflow.
  const money::Cents next = BalanceCents + amount;
  if (!money::InRange(next)) return Refuse("a balance of " + money::FormatF2(next));
  BalanceCents = next;
  // The exact key first: a stop between the two writes leaves the one the load prefers current.
  SaveStore::Save("BalanceCents", money::ToText(BalanceCents));
  SaveStore::Save("Balance", float(Balance));
  return true;
}

bool SaveGameData::DeductBalanceCents(money::Cents amount) {
  if (!money::InRange(amount)) return Refuse("an amount of " + money::ToText(amount) + " cents");
  return AddBalanceCents(-amount);
}

bool SaveGameData::AddBalance(float amount) {
  const auto c = money::FromDollars(amount);
  return c ? AddBalanceCents(*c) : Refuse("to add " + eng::FormatNumber(amount) + " dollars");
}

bool SaveGameData::DeductBalance(float amount) {
  const auto c = money::FromDollars(amount);
  return c ? DeductBalanceCents(*c) : Refuse("to deduct " + eng::FormatNumber(amount) + " dollars");
}

void SaveGameData::SavePrefabList() { SaveStore::Save("prefabData", prefabData); }
void SaveGameData::SaveShelfList() { SaveStore::Save("shelfData", shelfData); }
void SaveGameData::SaveBigBoxList() { SaveStore::Save("bigBoxData", bigBoxData); }
void SaveGameData::SaveStoreLevel() { SaveStore::Save("StoreLevel", StoreLevel); }
void SaveGameData::SaveCanColor() { SaveStore::Save("CanColor", canColor); }
void SaveGameData::SaveExpand() { SaveStore::Save("ShopExpanded", shopExpand); }
void SaveGameData::SaveExpandLV2() { SaveStore::Save("ShopExpandedLV2", shopExpandLV2); }

size_t SaveGameData::DeleteKeysOf(const std::string& id, const std::string& file) {
  if (id.empty()) {
    eng::Log::Error("DeleteKeysOf: refused an empty id (it would delete every key of " + file + ")");
    return 0;
  }
  if (!eng::IsGuid(id)) {  // from a damaged save: as a prefix it could reach other objects' keys
    eng::Log::Error("DeleteKeysOf: refused \"" + id + "\", which is no object id; no key of " + file + " deleted");
    return 0;
  }
  return SaveStore::DeleteKeysWithPrefix(id, file).size();
}

size_t SaveGameData::DeleteKeysOf(const std::string& id) { return DeleteKeysOf(id, SaveStore::DefaultFile()); }

void SaveGameData::DeactivateWall() {
  if (eng::GameObject* w = removeWall.get()) w->SetActive(false);
}

// ---------------------------------------------------------------- hooks

void SaveGameData::Awake() {
  if (!SaveGameGlobal || SaveGameGlobal->IsDestroyed()) SaveGameGlobal = ref();
}

void SaveGameData::Start() { LoadShop(); }

void SaveGameData::Update() {
  if (loadedStuff) WriteBalanceLabel();
  if (!saveFailureShown && SaveStore::Failing()) ReportSaveFailure();
}

void SaveGameData::ReportSaveFailure() {
  GlobalVariables* g = GlobalVariables::GlobalVariablesG.get();
  if (NotificationHandler* n = g ? g->notificationHandler.get() : nullptr) {
    n->ShowNotification(kSaveFailedToast);
    saveFailureShown = true;
  }
}

void SaveGameData::WriteBalanceLabel() {
  GlobalVariables* g = GlobalVariables::GlobalVariablesG.get();
  if (eng::Text* label = g ? g->balanceText.get() : nullptr) label->text = money::FormatF2(BalanceCents) + "$";
}

// ---------------------------------------------------------------- the load

void SaveGameData::LoadShop() {
  if (SaveStore::FileExists(kShelfSlotFile)) ShelfSlotES3_Temp = SaveStore::GetKeys(kShelfSlotFile);

  // 1. Shop name. An older save may hold bytes the name field would never have let through.
  if (eng::Text* label = ShopName.get())
    label->text = eng::CleanTypedText(SaveStore::LoadOr<std::string>("ShopName", "My Shop"));

  // 2. New-game marker: once the key exists the panel is not shown again. The panel saves it
  // together with the start credit, so a kill in between can pay neither or both.
  if (SaveStore::KeyExists("Tutorial")) {
    Tutorial = true;
    if (eng::GameObject* p = giveName.get()) p->SetActive(false);
  } else {
    newSave = true;
    if (eng::GameObject* p = giveName.get())
      p->SetActive(true);
    else
      SaveStore::Save("Tutorial", Tutorial);  // no panel to save it with the credit
  }

  LoadBigBoxes();    // 3.
  LoadStockBoxes();  // 4.
  LoadFixtures();    // 5.

  // 6. Money and progression, each on its own. A value of the wrong type keeps the fallback.
  LoadBalance();
  DayFinalizerData::PayBonusLeftDue();
  StoreLevel = SaveStore::LoadOr<int>("StoreLevel", 1);
  if (StoreLevel < 1) {
    eng::Log::Error("Load: the saved store level " + std::to_string(StoreLevel) + " is below 1; reads 1");
    StoreLevel = 1;
  }
  shopExpand = SaveStore::LoadOr<bool>("ShopExpanded", shopExpand);
  shopExpandLV2 = SaveStore::LoadOr<bool>("ShopExpandedLV2", shopExpandLV2);
  canColor = SaveStore::LoadOr<bool>("CanColor", false);

  // 7. Colour, only once it has been bought.
  if (canColor && SaveStore::KeyExists("ShopColor")) {
    const eng::Color c = SaveStore::LoadOr<eng::Color>("ShopColor", eng::Color::White());
    for (const auto& r : ShopMaterial)
      if (eng::MeshRenderer* m = r.get()) m->color = c;
  }

  // 8. Walls.
  if (eng::GameObject* w = removeWall.get()) w->SetActive(!shopExpand);
  if (eng::GameObject* w = removeWallLV2.get()) w->SetActive(!shopExpandLV2);

  // 9.
  loadedStuff = true;
  WriteBalanceLabel();
}

// The exact cents when saved and sound, else the older float dollars; a damaged or absurd value
// is ignored, and with neither the balance stays as it is.
void SaveGameData::LoadBalance() {
  if (SaveStore::KeyExists("BalanceCents")) {
    const std::string text = SaveStore::LoadOr<std::string>("BalanceCents", std::string());
    if (const auto c = money::Parse(text)) {
      BalanceCents = *c;
      return;
    }
    eng::Log::Error("Load: the saved \"BalanceCents\" \"" + text + "\" is no amount; ignored");
  }
  if (!SaveStore::KeyExists("Balance")) return;
  const float saved = SaveStore::LoadOr<float>("Balance", Balance);
  if (const auto c = money::FromDollars(saved))
    BalanceCents = *c;
  else
    eng::Log::Error("Load: the saved balance " + eng::FormatNumber(saved) + " is no amount; kept " +
                    money::FormatF2(BalanceCents));
}

eng::GameObject* SaveGameData::PickPoint(const std::vector<eng::ObjRef>& points, const char* what,
                                         const eng::GameObject* tmpl) {
  std::vector<eng::GameObject*> live;
  for (const eng::ObjRef& p : points)
    if (eng::GameObject* g = p.get()) live.push_back(g);
  if (live.empty()) {
    eng::Log::Error(std::string("Load: no ") + what + " spawn point; " + tmpl->name + " placed at its template's pose");
    return nullptr;
  }
  return live[size_t(eng::Random::Range(0, int(live.size())))];
}

eng::GameObject* SaveGameData::SpawnUnder(const eng::GameObject* tmpl, const std::vector<eng::ObjRef>& points,
                                          const char* what) {
  eng::GameObject* point = PickPoint(points, what, tmpl);
  if (!point) return eng::E().Instantiate(tmpl);
  eng::GameObject* obj = eng::E().Instantiate(tmpl, point);
  if (obj) obj->SetPosition(point->position());
  return obj;
}

void SaveGameData::LoadBigBoxes() {
  LoadTypedList("bigBoxData", bigBoxData, kBigBoxTypes, BigBox, "furniture box", bigBoxSlots, "furniture-box");
}

void SaveGameData::LoadTypedList(const std::string& listKey, std::vector<std::string>& list,
                                 std::span<const char* const> types, std::span<const eng::ObjRef> templates,
                                 const char* what, const std::vector<eng::ObjRef>& points, const char* pointWhat) {
  if (!LoadIdList(listKey, list)) return;
  const std::vector<std::string> ids = list;  // the objects created may touch the list
  for (const std::string& id : ids) {
    if (!LoadType(listKey, id, toSpawn)) continue;
    eng::Log::Info("Load: " + id + "myType = " + toSpawn);
    const auto type = std::find(types.begin(), types.end(), toSpawn);
    if (type == types.end()) {
      eng::Log::Error(std::string("Load: ") + what + " " + id + " has the unknown type \"" + toSpawn +
                      "\"; skipped, its keys kept");
      continue;
    }
    eng::GameObject* tmpl = templates[size_t(type - types.begin())].get();
    if (!tmpl) {
      eng::Log::Info(std::string("Load: ") + what + " " + id + " of type " + toSpawn + " waits for its template; kept");
      continue;
    }
    toInstiate = tmpl;
    if (!MarkTemplateOld(tmpl, id)) continue;
    theObj = SpawnUnder(tmpl, points, pointWhat);
  }
}

void SaveGameData::LoadStockBoxes() {
  if (!LoadIdList("prefabData", prefabData)) return;
  eng::GameObject* tmpl = InteractiveBox.get();
  if (!tmpl) {
    eng::Log::Info("Load: " + std::to_string(prefabData.size()) + " stock boxes wait for their template; kept");
    return;
  }
  const std::vector<std::string> ids = prefabData;  // the objects created may touch the list
  std::vector<std::optional<glm::vec3>> saved;
  for (const std::string& id : ids) {
    eng::SaveValue value;
    const bool hasPos = SaveStore::Read(id + "pos", SaveStore::DefaultFile(), value);
    const glm::vec3* pos = hasPos ? std::get_if<glm::vec3>(&value) : nullptr;
    if (hasPos && (!pos || !std::isfinite(pos->x) || !std::isfinite(pos->y) || !std::isfinite(pos->z))) {
      eng::Log::Error("Load: stock box " + id + " has a damaged \"pos\"; placed in the delivery area");
      pos = nullptr;
    }
    saved.push_back(pos ? std::optional<glm::vec3>(*pos) : std::nullopt);
  }
  // All at once, so that no two boxes start inside each other.
  const std::vector<glm::vec3> at = BoxPlacement::RestorePositions(*tmpl, saved, slots);
  for (size_t i = 0; i < ids.size(); ++i) {
    toInstiate = tmpl;
    if (!MarkTemplateOld(tmpl, ids[i])) continue;
    theObj = eng::E().Instantiate(tmpl, at[i], tmpl->localRotation);
  }
}

void SaveGameData::LoadFixtures() {
  LoadTypedList("shelfData", shelfData, kFixtureTypes, PrefabObjects, "fixture", slots, "box");
}
