/*
 * Runs one catalogue card. Enabling it applies the lock and picks which controls show, Increase
 * and Decrease move the amount in steps of one, and CreateList turns the card into a basket line.
 * ApplyLock and the two amount methods share the visibility of BasketOrder, which on an unlocked
 * stock card follows whether the amount is at least 1. CreateList makes all its checks before it
 * creates anything, so a refused order leaves the basket as it was.
 */
#include "stock/ItemSpecification.h"

#include "engine/core/Numbers.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/anim/Animator.h"
#include "shop_state/SaveGameData.h"
#include "stock/BasketOrderData.h"
#include "stock/ShopFeedback.h"
#include "stock/UpdateTotalBalance.h"

namespace {
void SetShown(const eng::ObjRef& r, bool on) {
  if (eng::GameObject* g = r.get()) g->SetActive(on);
}
}  // namespace

// Tier 1 and below is open whatever the store level holds, even 0; a tier 3 card needs level 3.
bool ItemSpecification::Unlocked() const { return Tier <= 1 || SaveGameData::StoreLevel >= Tier; }

void ItemSpecification::OnEnable() { ApplyLock(); }

void ItemSpecification::ApplyLock() {
  if (SaveGameData::StoreLevel >= Tier) eng::Log::Info("BIGGER THEN");
  const bool unlocked = Unlocked();
  SetShown(LevelLock, !unlocked);
  if (!unlocked) {
    if (eng::Text* t = LevelLockTier.get()) t->text = "Level " + std::to_string(Tier);
    // Every add control goes while locked, whatever state the template gave it.
    SetShown(Adding, false);
    SetShown(SimpleAdding, false);
    SetShown(BasketOrder, false);
    if (eng::Image* i = myImage.get()) i->sprite = slotImages[1];
    return;
  }
  // A furniture card has no amount to pick, so its add control shows at once. A stock card keeps
  // its amount while hidden, so its add control has to be worked out again from that amount here.
  if (IsFurniture()) {
    SetShown(SimpleAdding, true);
    SetShown(Adding, false);
    if (eng::Image* i = myImage.get()) i->sprite = slotImages[1];
  } else {
    SetShown(Adding, true);
    SetShown(SimpleAdding, false);
    SetShown(BasketOrder, amount >= 1.0f);
    if (eng::Image* i = myImage.get()) i->sprite = slotImages[0];
  }
}

// The amount is the source and the field only mirrors it: text typed there is overwritten on the
// next frame. The write skips the field's notification.
void ItemSpecification::Update() {
  if (eng::InputField* f = amountField.get()) f->SetTextWithoutNotify(eng::FormatNumber(amount));
}

void ItemSpecification::Increase() {
  stock::PlaySfx(7);
  // The test leaves room for a whole step: 11 goes to 12, and 12 is refused. The click sound has
  // played by then either way.
  if (!Unlocked() || amount > kMaxAmount - 1.0f) return;
  if (amount < 1.0f) SetShown(BasketOrder, true);
  amount += 1.0f;
}

void ItemSpecification::Decrease() {
  stock::PlaySfx(7);
  if (amount <= 0.0f) {
    amount = 0.0f;
    SetShown(BasketOrder, false);
    return;
  }
  amount -= 1.0f;
  if (amount <= 0.0f) SetShown(BasketOrder, false);
}

void ItemSpecification::CreateList() {
  GlobalVariables* g = stock::Hub();
  eng::GameObject* container = g ? g->BasketScollContent.get() : nullptr;
  eng::GameObject* tmpl = BasketLinePrefab.get();
  if (!container || !tmpl || !tmpl->GetComponent<BasketOrderData>()) {
    eng::Log::Error("ItemSpecification: the basket container or the basket-line template is missing");
    return;
  }
  if (!Unlocked()) return;  // a locked card adds nothing, whatever its controls show
  size_t lines = 0;
  // A destroyed line may still hang under the container; it must not use up one of the five
  // places.
  for (const eng::ObjRef& c : container->children())
    if (c && !c->IsDestroyed()) ++lines;
  if (lines >= size_t(kMaxBasketLines)) {
    stock::Toast("MAXIMUM 5 ITEM/ORDER");
    return;
  }
  // A furniture line is one piece whatever amount the card holds.
  float quantity = 0.0f;
  if (IsFurniture())
    quantity = 1.0f;
  else if (amount > 0.0f)
    quantity = amount;
  else
    return;
  // The unit price is rounded to the cent once; the line is then an exact multiple of it.
  const auto unit = money::FromDollars(price);
  if (!unit || !(quantity <= kMaxAmount)) {
    eng::Log::Error("ItemSpecification: " + ItemID + " has no price or amount to order (" + eng::FormatNumber(price) +
                    " x " + eng::FormatNumber(quantity) + ")");
    return;
  }
  eng::GameObject* obj = eng::E().Instantiate(tmpl, container);
  BasketOrderData* line = obj->GetComponent<BasketOrderData>();
  // A price of 1.25 and an amount of 3 give 125 x 3 = 375 cents. The fields are filled before
  // SetOrderData, which takes no arguments.
  line->PriceCents = *unit * money::Cents(quantity);
  line->Quanity = quantity;
  line->ItemID = ItemID;
  line->MyItemType = itemType;
  if (eng::Image* icon = line->ItemImage.get(); icon && ItemImage) icon->sprite = ItemImage->sprite;
  // Each call adds its own line: the same item ordered twice takes two places, and the card's
  // amount stays as it was.
  UpdateTotalBalance::currentBasketItems.push_back(obj->self());
  line->SetOrderData();
  if (eng::Animator* a = g->basketButton.get()) a->Play("ScaleGlow");
  stock::PlaySfx(9);
}

const eng::MethodTable* ItemSpecification::Methods() const {
  static const eng::MethodTable table{ENG_METHOD(ItemSpecification, Increase), ENG_METHOD(ItemSpecification, Decrease),
                                      ENG_METHOD(ItemSpecification, CreateList)};
  return &table;
}
