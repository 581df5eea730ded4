// The price dialog at phone size on a canvas of its own over the HUD (hidden): the item's
// picture, its market and current price, the price field with a numeric keypad beside it, the
// confirm button and a close button. Every key is 130 x 130 reference px and nothing pressable is
// less than 130 high; the whole dialog stays left of the move buttons and the context buttons.
#include "content/HudWidgets.h"
#include "content/ShopScene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "shop_state/GlobalVariables.h"
#include "stock/AcceptPrice.h"
#include "stock/PriceChangeLayout.h"

namespace content {

namespace {

constexpr glm::vec2 kTopLeft{0.0f, 0.0f};
constexpr glm::vec2 kKey{130.0f, 130.0f};
constexpr float kColumnX = 230.0f, kColumnWidth = 400.0f;
constexpr float kKeysX[3] = {515.0f, 657.0f, 799.0f};
constexpr float kKeysY[5] = {235.0f, 377.0f, 519.0f, 661.0f, 803.0f};

}  // namespace

void BuildPriceDialog(ShopScene& s) {
  eng::GameObject* canvas = eng::E().CreateObject("PriceDialogCanvas", s.root);
  canvas->AddComponent<eng::Canvas>()->sortOrder = 4;
  canvas->AddComponent<eng::RectTransform>()->Stretch();
  eng::GameObject* root = AddPanel(canvas, "PriceDialog", kTopLeft, {800.0f, 540.0f}, {880.0f, 900.0f},
                                   {0.06f, 0.08f, 0.11f, 0.96f});
  root->GetComponent<eng::Image>()->raycastTarget = true;  // taps on the dialog stay on it
  auto* layout = root->AddComponent<PriceChangeLayout>();

  AddLabel(root, "PriceTitle", "SET PRICE", kTopLeft, {kColumnX, 75.0f}, {kColumnWidth, 70.0f}, 44.0f);
  eng::GameObject* image = AddPanel(root, "ItemImage", kTopLeft, {kColumnX, 250.0f}, {180.0f, 180.0f},
                                    {0.9f, 0.9f, 0.9f, 1.0f});
  layout->ItemImage = image->GetComponent<eng::Image>();
  layout->MarketPrice = AddLabel(root, "MarketPrice", PriceChangeLayout::kMarketText, kTopLeft, {kColumnX, 385.0f},
                                 {kColumnWidth, 50.0f}, 28.0f);
  layout->CurrentPrice = AddLabel(root, "CurrentPrice", PriceChangeLayout::kCurrentText, kTopLeft,
                                  {kColumnX, 440.0f}, {kColumnWidth, 50.0f}, 28.0f);
  eng::InputField* field = AddInputField(root, "PriceInput", "0.00", kTopLeft, {kColumnX, 560.0f},
                                         {kColumnWidth, 130.0f});
  field->contentType = eng::InputField::ContentType::DecimalNumber;
  field->characterLimit = 10;
  layout->priceInput = field;

  eng::Button* confirm = AddButton(root, "AcceptPrice", "Set price", kTopLeft, {kColumnX, 715.0f},
                                   {kColumnWidth, 130.0f});
  auto* accept = confirm->gameObject()->AddComponent<AcceptPrice>();
  accept->m_InputField = field;
  accept->priceMain = layout;
  eng::Button* close = AddButton(root, "ClosePrice", "X", kTopLeft, {kKeysX[2], 80.0f}, kKey);
  close->onClick.AddPersistentListener(layout, "Close");
  AddKeypad(root, field, "Key", kKeysX, kKeysY, kKey);

  root->SetActive(false);
  s.globals->priceChangeUI = root;
}

}  // namespace content
