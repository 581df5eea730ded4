/*
 * Adds up the order basket and carries out its order. StartOrder raises the blocker and starts
 * SpawnItems, which recounts the total, tests the balance, copies the lines and passes them to
 * Deliver one at a time. Deliver charges a line only when SpawnBox returns a box. While ordering_
 * is set a second order is refused, so each way out of SpawnItems has to clear it and hide the
 * blocker.
 */
#include "stock/UpdateTotalBalance.h"

#include "engine/core/Numbers.h"
#include "engine/save/SaveStore.h"
#include "engine/ui/Text.h"
#include "shop_state/DataCreator.h"
#include "shop_state/SaveGameData.h"
#include "stock/BasketOrderData.h"
#include "stock/ShopFeedback.h"
#include "stock/SpawnBox.h"

std::vector<eng::ObjRef> UpdateTotalBalance::currentBasketItems;

namespace {
const std::string kGreenDollar = "<color=#14EE00>$</color>";
}  // namespace

void UpdateTotalBalance::Awake() { currentBasketItems.clear(); }

void UpdateTotalBalance::UpdateTotal() {
  money::Cents sum = 0;  // at most five lines of twelve units: far from overflow
  int count = 0;
  for (const eng::ObjRef& r : currentBasketItems) {
    BasketOrderData* line = r ? r->GetComponent<BasketOrderData>() : nullptr;
    // An entry without a live line adds neither price nor count. Two lines of 1250 and 300 cents
    // give a total of 1550 and a count of 2.
    if (!line) continue;
    sum += line->PriceCents;
    ++count;
  }
  totalCents = sum;
  if (eng::Text* t = TotalText.get()) t->text = kGreenDollar + money::FormatF2(totalCents);
  GlobalVariables* g = stock::Hub();
  if (eng::Text* t = g ? g->basketCountText.get() : nullptr) t->text = std::to_string(count);
}

void UpdateTotalBalance::RemoveTotal() {
  totalCents = 0;
  for (auto it = currentBasketItems.rbegin(); it != currentBasketItems.rend(); ++it)
    if (eng::GameObject* g = it->get()) eng::E().Destroy(g);
  currentBasketItems.clear();
  if (eng::Text* t = TotalText.get()) t->text = kGreenDollar + "0.00";
  GlobalVariables* g = stock::Hub();
  if (eng::Text* t = g ? g->basketCountText.get() : nullptr) t->text = "0";
}

void UpdateTotalBalance::StartOrder() {
  if (ordering_) {
    eng::Log::Info("Order: refused, the last order is still being delivered");
    return;
  }
  GlobalVariables* g = stock::Hub();
  if (eng::GameObject* b = g ? g->uiBlocker.get() : nullptr) b->SetActive(true);
  // Set before the routine starts: if SpawnItems ended within StartRoutine, setting it afterwards
  // would refuse all later orders.
  ordering_ = true;
  StartRoutine(SpawnItems());
}

void UpdateTotalBalance::HideBlocker() {
  GlobalVariables* g = stock::Hub();
  if (eng::GameObject* b = g ? g->uiBlocker.get() : nullptr) b->SetActive(false);
}

eng::Routine UpdateTotalBalance::SpawnItems() {
  UpdateTotal();
  // A balance equal to the total is enough: 5000 cents pay for an order of 5000.
  if (totalCents > SaveGameData::BalanceCents) {
    stock::Toast(kNotEnoughMoney);
    HideBlocker();
    ordering_ = false;
    co_return;
  }
  stock::Toast("ITEMS ORDERED!");
  // The blocker keeps the basket still meanwhile; the lines are read once all the same.
  std::vector<Line> lines;
  for (const eng::ObjRef& r : currentBasketItems)
    if (BasketOrderData* d = r ? r->GetComponent<BasketOrderData>() : nullptr)
      lines.push_back({d->ItemID, d->MyItemType, d->Label(), d->PriceCents, d->Quanity});
  for (const Line& line : lines) {
    // The wait comes before the first line too, so three lines arrive after about 0.4, 0.8 and 1.2
    // seconds.
    co_await eng::WaitSeconds(kLineInterval);
    Deliver(line);
  }
  stock::PlaySfx(10);
  // Empties the whole basket, including lines that Deliver skipped and did not charge.
  RemoveTotal();
  HideBlocker();
  ordering_ = false;
}

void UpdateTotalBalance::Deliver(const Line& line) {
  GlobalVariables* g = stock::Hub();
  SpawnBox* spawner = g ? g->spawnBox.get() : nullptr;
  const ItemClassData* entry = g && g->itemData ? g->itemData->Find(line.itemID) : nullptr;
  // A line that cannot be delivered is not charged.
  if (!entry) {
    eng::Log::Error("Order: no catalogue entry \"" + line.itemID + "\"; the line is skipped and not charged");
    return;
  }
  if (!spawner) {
    eng::Log::Error("Order: no spawner on the hub; " + line.label + " skipped and not charged");
    return;
  }
  // The box lists itself and the line is charged in one commit: a kill between them would leave
  // a box unpaid for.
  eng::SaveStore::Batch batch;
  if (line.type == "Furnitures") {
    bigBox = entry->ModellItem;
    if (!bigBox) {
      eng::Log::Error("Order: " + line.itemID + " has no furniture-box template; skipped and not charged");
      return;
    }
    stock::Toast(line.label + " ORDERED!");
    if (spawner->SpawnCustomBigBox(bigBox.get())) SaveGameData::DeductBalanceCents(line.price);
  } else {
    // The cast drops any fraction of the quantity, and the price charged is the whole line's, not
    // that of one unit.
    if (spawner->SpawnCustomBox(line.itemID, int(line.quantity))) SaveGameData::DeductBalanceCents(line.price);
  }
}

const eng::MethodTable* UpdateTotalBalance::Methods() const {
  static const eng::MethodTable table{ENG_METHOD(UpdateTotalBalance, RemoveTotal),
                                      ENG_METHOD(UpdateTotalBalance, StartOrder),
                                      ENG_METHOD(UpdateTotalBalance, UpdateTotal)};
  return &table;
}
