#pragma once
// Shared by the stock tests: the shop scene with the computer open, its cards and basket read
// back, and presses of one particular widget (cards repeat their buttons' names).
#include <string>
#include <vector>

#include "../shop_state/ShopTestSupport.h"
#include "engine/anim/Animator.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UiModule.h"
#include "shop_state/GlobalVariables.h"
#include "stock/BasketOrderData.h"
#include "stock/ItemSpecification.h"
#include "stock/SpawnBox.h"
#include "stock/UpdateTotalBalance.h"

inline GlobalVariables& Hub() { return *GlobalVariables::GlobalVariablesG; }
inline SpawnBox& Spawner() { return *Hub().spawnBox; }
inline UpdateTotalBalance& Basket() { return *Hub().totalBalance; }

// Presses the widget on obj through the UI model, as a touch would; false when it did not get through.
inline bool PressObject(Harness& h, eng::GameObject* obj) {
  auto& ui = eng::E().Get<eng::UiModule>();
  ui.Press(obj);
  h.Frames(1);
  for (const auto& r : ui.results())
    if (r.delivered) return true;
  return false;
}

// Opens the screen and waits until the first tab's cards exist; other tabs build theirs 0.2 s after
// they are first opened (OpenTab).
inline bool OpenComputer(Harness& h) {
  // A new save shows the name panel over everything; the player has named the shop.
  if (eng::GameObject* p = eng::E().Find("giveName", true)) p->SetActive(false);
  if (!TapComputer(h)) return false;
  h.Wait(0.25f);
  return true;
}

inline bool OpenTab(Harness& h, const std::string& type) {
  if (!h.Press("Tab " + type)) return false;
  h.Wait(0.25f);
  return true;
}

inline std::vector<ItemSpecification*> Cards(const std::string& type) {
  std::vector<ItemSpecification*> out;
  eng::GameObject* list = eng::E().Find("Cards " + type, true);
  if (!list) return out;
  for (const eng::ObjRef& r : list->children())
    if (auto* c = r ? r->GetComponent<ItemSpecification>() : nullptr) out.push_back(c);
  return out;
}

inline ItemSpecification* Card(const std::string& type, const std::string& id) {
  for (ItemSpecification* c : Cards(type))
    if (c->ItemID == id) return c;
  return nullptr;
}

inline eng::GameObject* Part(ItemSpecification* card, const std::string& name) {
  return card->gameObject()->FindInChildren(name);
}

// Sets a stock card's amount with its plus button and adds it to the basket.
inline bool AddStock(Harness& h, ItemSpecification* card, int amount) {
  for (int i = 0; i < amount; ++i)
    if (!PressObject(h, Part(card, "Plus"))) return false;
  return PressObject(h, Part(card, "BasketOrder"));
}

inline std::vector<BasketOrderData*> Lines() {
  std::vector<BasketOrderData*> out;
  for (const eng::ObjRef& r : UpdateTotalBalance::currentBasketItems)
    if (auto* d = r ? r->GetComponent<BasketOrderData>() : nullptr) out.push_back(d);
  return out;
}

inline int CountSounds(const Harness& h, int clip) {
  int n = 0;
  for (int c : h.SoundClips()) n += c == clip;
  return n;
}
