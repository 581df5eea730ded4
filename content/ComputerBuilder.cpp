// The ordering computer's screen: the shop balance, one catalogue tab per item type (in the
// catalogue's order of first appearance), the basket with its total, count, empty and order
// buttons, the blocker shown while an order is delivered, and a close button. Until the shop
// computer can be used in the world, a plain HUD button opens the screen.
//
// The screen covers the HUD while it is open; toasts have their own canvas above it.
#include <algorithm>

#include "content/ContentData.h"
#include "content/HudWidgets.h"
#include "content/ShopScene.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentList.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputBlocker.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "shop_state/GlobalVariables.h"
#include "stock/ButtonDisabler.h"
#include "stock/OrderItemSpawner.h"
#include "stock/ShopID.h"
#include "stock/ShopScrollData.h"
#include "stock/UpdateMainBalance.h"
#include "stock/UpdateTotalBalance.h"

namespace content {

namespace {

constexpr glm::vec2 kTopLeft{0.0f, 0.0f};
const eng::Color kClear{0.0f, 0.0f, 0.0f, 0.0f};
constexpr glm::vec2 kCardSize{950.0f, 320.0f};

std::vector<std::string> CatalogueTypes() {
  std::vector<std::string> types;
  for (const ItemClassData& d : Data().itemData.itemDataList)
    if (std::find(types.begin(), types.end(), d.ItemType) == types.end()) types.push_back(d.ItemType);
  return types;
}

void BuildTabs(eng::GameObject* panel, ShopScene& s) {
  eng::GameObject* group = eng::E().CreateObject("CatalogueTabs", panel);
  group->AddComponent<eng::RectTransform>()->Stretch();
  ShopScrollData* tabs = group->AddComponent<ShopScrollData>();
  const std::vector<std::string> types = CatalogueTypes();
  for (size_t i = 0; i < types.size(); ++i) {
    const std::string& type = types[i];
    eng::Button* b = AddButton(group, "Tab " + type, type, kTopLeft, {185.0f, 215.0f + 135.0f * float(i)}, {340.0f, 120.0f});
    ShopID* tab = b->gameObject()->AddComponent<ShopID>();
    tab->sideBarSprite = {"tab_inactive", "tab_active"};
    tab->scrollData = tabs;
    // The tab's marker covers the tab: the active sprite draws it selected, the other not at all.
    eng::GameObject* marker = AddPanel(b->gameObject(), "SideBar", {0.5f, 0.5f}, {0.0f, 0.0f}, {0.0f, 0.0f},
                                       {0.08f, 0.93f, 0.0f, 1.0f});
    marker->GetComponent<eng::RectTransform>()->Stretch();
    tab->SideBar = marker->GetComponent<eng::Image>();
    b->onClick.AddPersistentListener(tab, "ActiveShop");

    eng::GameObject* view = AddPanel(panel, "CardList " + type, kTopLeft, {855.0f, 605.0f}, {970.0f, 910.0f},
                                     {0.1f, 0.12f, 0.16f, 1.0f});
    auto* scroll = view->AddComponent<eng::ScrollView>();
    eng::GameObject* content = scroll->MakeContent(("Cards " + type).c_str());
    auto* list = content->GetComponent<eng::ContentList>();
    list->kind = eng::ContentList::Kind::Grid;
    // One card a row: at phone size a card needs the width for legible texts and thumb-sized controls.
    list->cellSize = {kCardSize.x, kCardSize.y};
    list->spacing = 14.0f;
    list->columns = 1;
    list->padding = {10.0f, 10.0f, 10.0f, 10.0f};
    OrderItemSpawner* spawner = content->AddComponent<OrderItemSpawner>();
    spawner->WhatToSpawn = type;
    spawner->ItemPrefab = eng::E().FindTemplate("OrderCard");
    tab->ScrollView = view;
    tabs->ShopID.push_back(tab);
    // The first tab is open when the screen first shows.
    tab->SideBar->sprite = tab->sideBarSprite[i == 0 ? 1 : 0];
    view->SetActive(i == 0);
  }
  (void)s;
}

void BuildBasket(eng::GameObject* panel, ShopScene& s, UpdateTotalBalance* basket) {
  GlobalVariables& g = *s.globals;
  eng::Button* button = AddButton(panel, "BasketButton", "Basket", kTopLeft, {1495.0f, 75.0f}, {270.0f, 120.0f});
  auto* animator = button->gameObject()->AddComponent<eng::Animator>();
  animator->AddState("Idle", 1.0f, true);
  animator->AddState("ScaleGlow", 0.5f, false);
  eng::GameObject* badge = AddPanel(button->gameObject(), "BasketBadge", {1.0f, 0.0f}, {-36.0f, 36.0f}, {60.0f, 60.0f},
                                    {0.85f, 0.2f, 0.2f, 1.0f});
  eng::Text* count = AddLabel(badge, "basketCountText", "0", {0.5f, 0.5f}, {0.0f, 0.0f}, {60.0f, 60.0f}, 36.0f);
  basket->TotalText = AddLabel(panel, "TotalText", "<color=#14EE00>$</color>0.00", kTopLeft, {1635.0f, 185.0f},
                               {550.0f, 70.0f}, 42.0f);

  eng::GameObject* view = AddPanel(panel, "BasketScrollView", kTopLeft, {1635.0f, 525.0f}, {550.0f, 590.0f},
                                   {0.1f, 0.12f, 0.16f, 1.0f});
  auto* scroll = view->AddComponent<eng::ScrollView>();
  eng::GameObject* lines = scroll->MakeContent("BasketScollContent");
  lines->GetComponent<eng::ContentList>()->padding = {10.0f, 10.0f, 10.0f, 10.0f};
  view->SetActive(false);

  eng::Button* empty = AddButton(panel, "EmptyBasket", "Empty", kTopLeft, {1495.0f, 900.0f}, {270.0f, 120.0f});
  empty->onClick.AddPersistentListener(basket, "RemoveTotal");
  empty->gameObject()->SetActive(false);
  eng::Button* order = AddButton(panel, "OrderItem", "Order", kTopLeft, {1775.0f, 900.0f}, {270.0f, 120.0f});
  order->onClick.AddPersistentListener(basket, "StartOrder");
  order->gameObject()->SetActive(false);

  ButtonDisabler* d = button->gameObject()->AddComponent<ButtonDisabler>();
  d->basketScrollView = view;
  d->emptyBasket = empty->gameObject();
  d->orderItem = order->gameObject();
  d->updaterSpawner = basket;
  button->onClick.AddPersistentListener(d, "Enabler");

  g.BasketScollContent = lines;
  g.basketButton = animator;
  g.basketCountText = count;
}

}  // namespace

void BuildComputer(ShopScene& s) {
  eng::Engine& e = eng::E();
  GlobalVariables& g = *s.globals;
  eng::GameObject* canvas = e.CreateObject("ComputerCanvas", s.root);
  canvas->AddComponent<eng::Canvas>()->sortOrder = 5;
  canvas->AddComponent<eng::RectTransform>()->Stretch();
  // On the canvas root, which is never hidden: an order runs on while the screen is closed.
  UpdateTotalBalance* basket = canvas->AddComponent<UpdateTotalBalance>();

  eng::GameObject* panel = AddScreenPanel(canvas, "ComputerUI");  // the screen takes every touch
  AddLabel(panel, "ComputerTitle", "Shop Computer", kTopLeft, {185.0f, 75.0f}, {340.0f, 90.0f}, 40.0f);
  AddLabel(panel, "ShopBalance", "", kTopLeft, {855.0f, 75.0f}, {930.0f, 90.0f}, 40.0f)
      ->gameObject()
      ->AddComponent<UpdateMainBalance>();

  BuildTabs(panel, s);
  BuildBasket(panel, s, basket);

  eng::GameObject* blocker = AddPanel(panel, "uiBlocker", {0.5f, 0.5f}, {0.0f, 0.0f}, {1920.0f, 1080.0f},
                                      {0.0f, 0.0f, 0.0f, 0.35f});
  blocker->AddComponent<eng::InputBlocker>();
  AddLabel(blocker, "OrderingText", "Delivering your order...", {0.5f, 1.0f}, {0.0f, -40.0f}, {900.0f, 60.0f}, 40.0f);
  blocker->SetActive(false);

  // Above the blocker: the screen can be closed while an order is delivered.
  AddCloseButton(panel, "CloseComputer", basket);
  panel->SetActive(false);  // the desk's screen in the shop shows it (ShopFrontBuilder)

  g.ComputerUI = panel;
  g.uiBlocker = blocker;
  g.totalBalance = basket;
}

}  // namespace content
