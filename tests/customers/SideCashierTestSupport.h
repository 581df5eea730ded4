#pragma once
// Shared by the side-cashier tests: a station set down as Place does, a customer who has done its
// shopping with a basket of given records, and the station's spots.
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "CustomerTestSupport.h"
#include "customers/Occupy.h"
#include "customers/SellData.h"
#include "customers/SideCashier.h"
#include "customers/SideCashierNPC.h"
#include "stock/SpawnBox.h"

namespace side {

inline eng::GameObject* StationTemplate() { return eng::E().FindTemplate("SideCashier"); }

// A station placed at the point, turned by yaw degrees, through the ghost as Place does it.
inline SideCashier* Place(Harness& h, glm::vec3 at, float yaw = 0.0f) {
  eng::GameObject* tmpl = StationTemplate();
  Spawner().SpawnGhost(tmpl->GetComponent<SideCashier>()->myType.get());
  Hub().raycastGhost->SetPositionAndRotation(at, glm::angleAxis(glm::radians(yaw), glm::vec3(0, 1, 0)));
  Spawner().SpawnCustomShelf(tmpl);
  SideCashier* s = Spawner().theObj ? Spawner().theObj->GetComponent<SideCashier>() : nullptr;
  h.Frames(2);
  return s;
}

inline ItemClass Record(const std::string& item, float price, float defaultPrice) {
  return ItemClass{item, defaultPrice, defaultPrice + 5.0f, price};
}

// A customer inside the shop that has its items in its basket and is counted inside, its own
// routines stopped, so the test sends it to pay.
inline NPC* Shopper(Harness& h, glm::vec3 at, const std::vector<ItemClass>& items) {
  NPC* c = cust::NewCustomer(at);
  h.Frames(1);
  c->StopAllRoutines();
  c->Basket->SetActive(true);
  for (const ItemClass& it : items) {
    eng::GameObject* model = eng::E().Instantiate(eng::E().FindTemplate("Item " + it.ItemID), c->Basket.get());
    model->AddComponent<SellData>()->ClassList = {it};
    c->myBasketItems.push_back(model->self());
  }
  c->counted = true;
  ++cust::Shop().CurrentPeopleInside;
  return c;
}

inline size_t ItemsUnder(const eng::GameObject* g) {
  size_t n = 0;
  for (const eng::ObjRef& r : g->children())
    if (const eng::GameObject* c = r.get(); c && !c->IsDestroyed() && c->GetComponent<SellData>()) ++n;
  return n;
}

inline size_t BaggedItems(const SideCashier& s) {
  size_t n = 0;
  for (const eng::ObjRef& r : s.ItemEmployeeSlot) n += ItemsUnder(r.get());
  return n;
}

inline size_t TakenSpots(const SideCashier& s) {
  size_t n = 0;
  for (const eng::ObjRef& r : s.ItemEmployeeSlot) n += r->GetComponent<Occupy>()->Occupied;
  return n;
}

inline eng::GameObject* Hand(const SideCashier& s) { return s.currentEmployee->handParent.get(); }

inline bool ToastShown(const Harness& h, const std::string& text) {
  for (const std::string& t : h.Toasts())
    if (t == text) return true;
  return false;
}

inline size_t ToastCount(const Harness& h, const std::string& text) {
  size_t n = 0;
  for (const std::string& t : h.Toasts()) n += t == text;
  return n;
}

}  // namespace side
