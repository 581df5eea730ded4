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

// One card a row: the picture at the left, the texts beside it, the amount and add controls at
// the right under the thumb.
void BuildCard() {
  const glm::vec2 size{950.0f, 320.0f};
  eng::GameObject* card = eng::E().CreateTemplate("OrderCard");
  card->AddComponent<eng::RectTransform>()->Place({0.0f, 0.0f}, {0.0f, 0.0f}, size);
  eng::Image* back = card->AddComponent<eng::Image>();
  back->color = {0.15f, 0.18f, 0.24f, 1.0f};
  ItemSpecification* s = card->AddComponent<ItemSpecification>();
  s->myImage = back;
  s->slotImages = {"card_stock", "card_plain"};
  s->BasketLinePrefab = eng::E().FindTemplate("BasketLine");

  s->ItemImage = AddPanel(card, "ItemImage", {0.0f, 0.5f}, {125.0f, 0.0f}, {210.0f, 210.0f}, {0.55f, 0.6f, 0.68f, 1.0f})
                     ->GetComponent<eng::Image>();
  auto text = [&](const char* name, float y, float h, float fontSize) {
    eng::Text* t = AddLabel(card, name, "", {0.0f, 0.0f}, {440.0f, y}, {390.0f, h}, fontSize);
    t->align = eng::Text::Align::Left;
    return t;
  };
  s->ItemName = text("ItemName", 48.0f, 60.0f, 44.0f);
  s->ItemType = text("ItemType", 98.0f, 40.0f, 34.0f);
  s->ItemType->color = {0.7f, 0.74f, 0.8f, 1.0f};
  s->ItemDescription = text("ItemDescription", 180.0f, 124.0f, 34.0f);
  s->ItemPrice = text("ItemPrice", 275.0f, 50.0f, 42.0f);
  s->ItemPrice->color = kGreen;

  eng::GameObject* adding = AddPanel(card, "Adding", {1.0f, 0.0f}, {-160.0f, 90.0f}, {300.0f, 120.0f}, {0, 0, 0, 0});
  eng::Button* minus = AddButton(adding, "Minus", "-", {0.5f, 0.5f}, {-100.0f, 0.0f}, {100.0f, 120.0f});
  eng::InputField* field = AddInputField(adding, "Amount", "0", {0.5f, 0.5f}, {0.0f, 0.0f}, {90.0f, 120.0f});
  field->interactable = false;  // shows the amount; the buttons change it
  eng::Button* plus = AddButton(adding, "Plus", "+", {0.5f, 0.5f}, {100.0f, 0.0f}, {100.0f, 120.0f});
  for (eng::Button* b : {minus, plus}) b->gameObject()->FindChild("Text")->GetComponent<eng::Text>()->fontSize = 64.0f;
  minus->onClick.AddPersistentListener(s, "Decrease");
  plus->onClick.AddPersistentListener(s, "Increase");
  s->Adding = adding;
  s->amountField = field;

  eng::Button* add = AddButton(card, "BasketOrder", "Add to basket", {1.0f, 0.0f}, {-160.0f, 230.0f}, {300.0f, 120.0f});
  add->onClick.AddPersistentListener(s, "CreateList");
  add->gameObject()->SetActive(false);
  s->BasketOrder = add->gameObject();
  // Hidden on the template: a card that is locked must not start with it shown.
  eng::Button* simple = AddButton(card, "SimpleAdding", "Add to basket", {1.0f, 0.5f}, {-160.0f, 0.0f}, {300.0f, 120.0f});
  simple->onClick.AddPersistentListener(s, "CreateList");
  simple->gameObject()->SetActive(false);
  s->SimpleAdding = simple->gameObject();

  eng::GameObject* lock = AddPanel(card, "LevelLock", {0.5f, 0.5f}, {0.0f, 0.0f}, size, {0.0f, 0.0f, 0.0f, 0.72f});
  lock->GetComponent<eng::Image>()->raycastTarget = true;  // nothing under the lock can be pressed
  s->LevelLockTier = AddLabel(lock, "LevelLockTier", "Level 1", {0.5f, 0.5f}, {0.0f, 0.0f}, {320.0f, 70.0f}, 48.0f);
  lock->SetActive(false);
  s->LevelLock = lock;
}

// A line of the basket: the item's picture, its label and price, and the remove button.
void BuildBasketLine() {
  eng::GameObject* line = eng::E().CreateTemplate("BasketLine");
  line->AddComponent<eng::RectTransform>()->Place({0.0f, 0.0f}, {0.0f, 0.0f}, {530.0f, 140.0f});
  line->AddComponent<eng::Image>()->color = {0.18f, 0.22f, 0.3f, 1.0f};
  BasketOrderData* d = line->AddComponent<BasketOrderData>();
  d->ItemImage = AddPanel(line, "ItemImage", {0.0f, 0.5f}, {62.0f, 0.0f}, {104.0f, 104.0f}, {0.55f, 0.6f, 0.68f, 1.0f})
                     ->GetComponent<eng::Image>();
  d->ItemName = AddLabel(line, "ItemName", "", {0.0f, 0.5f}, {270.0f, -24.0f}, {280.0f, 84.0f}, 34.0f);
  d->ItemName->align = eng::Text::Align::Left;
  d->ItemCalculatedPrice = AddLabel(line, "ItemCalculatedPrice", "", {0.0f, 0.5f}, {270.0f, 42.0f}, {280.0f, 44.0f}, 34.0f);
  d->ItemCalculatedPrice->align = eng::Text::Align::Left;
  d->ItemCalculatedPrice->color = kGreen;
  eng::Button* remove = AddButton(line, "RemoveLine", "X", {1.0f, 0.5f}, {-70.0f, 0.0f}, {120.0f, 120.0f});
  remove->onClick.AddPersistentListener(d, "RemoveOrder");
}

}  // namespace

void BuildOrderTemplates() {
  if (eng::E().FindTemplate("OrderCard")) return;
  BuildBasketLine();
  BuildCard();
}

}  // namespace content
