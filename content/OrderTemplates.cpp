// The ordering computer's two templates: a catalogue card ("OrderCard") and a basket line
// ("BasketLine"). Built once per engine.
#include "content/HudWidgets.h"
#include "content/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "stock/BasketOrderData.h"
#include "stock/ItemSpecification.h"

namespace content {

namespace {

const eng::Color kGreen{0.08f, 0.93f, 0.0f, 1.0f};

void BuildCard() {
  eng::GameObject* card = eng::E().CreateTemplate("OrderCard");
  card->AddComponent<eng::RectTransform>()->Place({0.0f, 0.0f}, {0.0f, 0.0f}, {340.0f, 390.0f});
  eng::Image* back = card->AddComponent<eng::Image>();
  back->color = {0.15f, 0.18f, 0.24f, 1.0f};
  ItemSpecification* s = card->AddComponent<ItemSpecification>();
  s->myImage = back;
  s->slotImages = {"card_stock", "card_plain"};
  s->BasketLinePrefab = eng::E().FindTemplate("BasketLine");

  s->ItemImage = AddPanel(card, "ItemImage", {0.5f, 0.0f}, {0.0f, 62.0f}, {96.0f, 96.0f}, {0.55f, 0.6f, 0.68f, 1.0f})
                     ->GetComponent<eng::Image>();
  s->ItemName = AddLabel(card, "ItemName", "", {0.5f, 0.0f}, {0.0f, 132.0f}, {330.0f, 44.0f}, 30.0f);
  s->ItemType = AddLabel(card, "ItemType", "", {0.5f, 0.0f}, {0.0f, 166.0f}, {330.0f, 30.0f}, 22.0f);
  s->ItemType->color = {0.7f, 0.74f, 0.8f, 1.0f};
  s->ItemDescription = AddLabel(card, "ItemDescription", "", {0.5f, 0.0f}, {0.0f, 200.0f}, {330.0f, 44.0f}, 20.0f);
  s->ItemPrice = AddLabel(card, "ItemPrice", "", {0.5f, 0.0f}, {0.0f, 244.0f}, {330.0f, 40.0f}, 30.0f);
  s->ItemPrice->color = kGreen;

  eng::GameObject* adding = AddPanel(card, "Adding", {0.5f, 1.0f}, {0.0f, -88.0f}, {320.0f, 56.0f}, {0, 0, 0, 0});
  eng::Button* minus = AddButton(adding, "Minus", "-", {0.5f, 0.5f}, {-115.0f, 0.0f}, {80.0f, 56.0f});
  eng::InputField* field = AddInputField(adding, "Amount", "0", {0.5f, 0.5f}, {0.0f, 0.0f}, {120.0f, 56.0f});
  field->interactable = false;  // shows the amount; the buttons change it
  eng::Button* plus = AddButton(adding, "Plus", "+", {0.5f, 0.5f}, {115.0f, 0.0f}, {80.0f, 56.0f});
  minus->onClick.AddPersistentListener(s, "Decrease");
  plus->onClick.AddPersistentListener(s, "Increase");
  s->Adding = adding;
  s->amountField = field;

  eng::Button* add = AddButton(card, "BasketOrder", "Add to basket", {0.5f, 1.0f}, {0.0f, -30.0f}, {300.0f, 50.0f});
  add->onClick.AddPersistentListener(s, "CreateList");
  add->gameObject()->SetActive(false);
  s->BasketOrder = add->gameObject();
  // Hidden on the template: a card that is locked must not start with it shown.
  eng::Button* simple = AddButton(card, "SimpleAdding", "Add to basket", {0.5f, 1.0f}, {0.0f, -55.0f}, {300.0f, 70.0f});
  simple->onClick.AddPersistentListener(s, "CreateList");
  simple->gameObject()->SetActive(false);
  s->SimpleAdding = simple->gameObject();

  eng::GameObject* lock = AddPanel(card, "LevelLock", {0.5f, 0.5f}, {0.0f, 0.0f}, {340.0f, 390.0f}, {0.0f, 0.0f, 0.0f, 0.72f});
  lock->GetComponent<eng::Image>()->raycastTarget = true;  // nothing under the lock can be pressed
  s->LevelLockTier = AddLabel(lock, "LevelLockTier", "Level 1", {0.5f, 0.5f}, {0.0f, 0.0f}, {320.0f, 70.0f}, 48.0f);
  lock->SetActive(false);
  s->LevelLock = lock;
}

void BuildBasketLine() {
  eng::GameObject* line = eng::E().CreateTemplate("BasketLine");
  line->AddComponent<eng::RectTransform>()->Place({0.0f, 0.0f}, {0.0f, 0.0f}, {300.0f, 86.0f});
  line->AddComponent<eng::Image>()->color = {0.18f, 0.22f, 0.3f, 1.0f};
  BasketOrderData* d = line->AddComponent<BasketOrderData>();
  d->ItemName = AddLabel(line, "ItemName", "", {0.0f, 0.5f}, {115.0f, -18.0f}, {220.0f, 40.0f}, 26.0f);
  d->ItemCalculatedPrice = AddLabel(line, "ItemCalculatedPrice", "", {0.0f, 0.5f}, {115.0f, 20.0f}, {220.0f, 36.0f}, 24.0f);
  d->ItemCalculatedPrice->color = kGreen;
  eng::Button* remove = AddButton(line, "RemoveLine", "X", {1.0f, 0.5f}, {-42.0f, 0.0f}, {64.0f, 60.0f});
  remove->onClick.AddPersistentListener(d, "RemoveOrder");
}

}  // namespace

void BuildOrderTemplates() {
  if (eng::E().FindTemplate("OrderCard")) return;
  BuildBasketLine();
  BuildCard();
}

}  // namespace content
