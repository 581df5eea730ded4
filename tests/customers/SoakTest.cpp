// Half an hour of an open, stocked shop, run headless at a coarse frame time: customers keep
// coming and going, none is stuck, no slot stays reserved and nothing is left behind.
#include <map>

#include <gtest/gtest.h>

#include "CustomerTestSupport.h"
#include "shop_state/DataCreator.h"

using namespace cust;

namespace {

// Puts the item back on an empty slot as a restored save does (the soak is about customers, not
// about the fill's flights).
void Restock(SlotData& slot, const ItemClassData& item) {
  eng::GameObject* model = eng::E().Instantiate(item.ModellItem.get(), slot.gameObject());
  model->SetLocalScale(glm::vec3(1.0f));
  slot.myValue = model->self();
  slot.Occupied = true;
  slot.ClassList = {ItemClass{item.ItemNameENG, item.DefaultItemPrice, item.TolerancePrice, slot.CurrentPrice}};
  if (slot.CurrentPrice <= 0.0f) slot.ClassList[0].CurrentPrice = slot.CurrentPrice = item.DefaultItemPrice;
  slot.myParentShelf->currentItemHeld = item.ItemNameENG;
  Shop().CurrentShopItems.push_back(slot.ref());
}

int RestockAll(const std::vector<ShelfDataHolder*>& units, const ItemClassData& item) {
  int n = 0;
  for (ShelfDataHolder* u : units)
    for (const eng::ObjRef& r : u->slots)
      if (SlotData* s = r->GetComponent<SlotData>(); !s->Occupied && !s->someoneDesire) Restock(*s, item), ++n;
  return n;
}

bool InItem(const eng::GameObject* g) {
  for (; g; g = g->parent().get())
    if (g->name.rfind("Item ", 0) == 0) return true;
  return false;
}

// Objects by name, item models and their parts left out.
std::map<std::string, int> Names() {
  std::map<std::string, int> out;
  for (eng::GameObject* g : eng::E().SceneObjects(true))
    if (!g->IsDestroyed() && !InItem(g)) ++out[g->name];
  return out;
}

size_t ItemModels() {
  size_t n = 0;
  for (eng::GameObject* g : eng::E().SceneObjects(true)) n += !g->IsDestroyed() && g->name.rfind("Item ", 0) == 0;
  return n;
}

}  // namespace

TEST(CustomerSoak, HalfAnHourOfCustomersLeavesNothingStuckReservedOrBehind) {
  HarnessOptions o = ReturningPlayer();
  o.frameTime = 0.1f;
  Harness h(o);
  ASSERT_TRUE(h.Start());
  std::vector<ShelfDataHolder*> units;
  for (const glm::vec3 at : {glm::vec3(-3.0f, 0.0f, 1.0f), glm::vec3(0.0f, 0.0f, 1.0f), glm::vec3(3.0f, 0.0f, 1.0f)}) {
    h.Teleport(at);
    h.Frames(1);
    units.push_back(shelf::Place(h, at.x == 0.0f ? shelf::kShelving : shelf::kSingle));
  }
  h.Teleport({0.0f, 0.0f, 3.5f});
  const ItemClassData& cookies = *GlobalVariables::GlobalVariablesG->itemData->Find("Cookies");
  RestockAll(units, cookies);
  h.Wait(10.0f);  // the placing's toasts and puffs are gone
  auto before = Names();
  before.erase("NPC_Spawner");  // the test removes it at the end
  Shop().Open = true;

  std::map<int, std::pair<double, double>> seen;  // id -> first and last time
  int shoppers = 0, restocked = 0;
  for (double minute = 0; minute < 30; ++minute) {
    for (int f = 0; f < 600; ++f) {
      h.Frames(1);
      ServeStep();  // a cashier at the register
      for (NPC* c : Customers()) {
        auto [it, fresh] = seen.try_emplace(c->customerId, eng::E().time.time, eng::E().time.time);
        it->second.second = eng::E().time.time;
        (void)fresh;
      }
    }
    restocked += RestockAll(units, cookies);
  }
  for (const auto& [id, c] : seen) {
    if (c.second - c.first > 1.0) ++shoppers;
    EXPECT_LT(c.second - c.first, 300.0) << "customer " << id << " stayed from " << c.first;
  }
  EXPECT_GT(seen.size(), 60u);
  EXPECT_GT(restocked, 60);  // they really bought

  // The last ones go; then nothing is reserved, nobody counted and nothing left over.
  StopSpawner();
  ASSERT_TRUE(RunUntil(h, [] { return ServeStep(), Customers().empty(); }, 400.0f));
  h.Wait(10.0f);  // and their toasts
  EXPECT_TRUE(Reserved().empty());
  EXPECT_EQ(Shop().CurrentPeopleInside, 0);
  EXPECT_FALSE(Giver().chooseProgress);
  size_t occupied = 0;
  for (ShelfDataHolder* u : units)
    for (const eng::ObjRef& r : u->slots) occupied += r->GetComponent<SlotData>()->Occupied;
  EXPECT_EQ(ItemModels(), occupied);  // every item model stands on a slot
  EXPECT_EQ(Names(), before);
  EXPECT_GT(shoppers, 0);
}
