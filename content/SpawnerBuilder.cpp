// The spawner service and the debug panel that drives it by hand. The panel sits behind a small
// "Debug" button under the computer's open button.
#include "content/HudWidgets.h"
#include "content/ShopScene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "shop_state/GlobalVariables.h"
#include "stock/DebugSpawner.h"
#include "stock/SpawnBox.h"

namespace content {

namespace {

constexpr glm::vec2 kTopLeft{0.0f, 0.0f};

// The panel is a screen of its own above the HUD, covering all of it.
void BuildDebugPanel(ShopScene& s, SpawnBox* spawner) {
  (void)spawner;
  eng::GameObject* canvas = eng::E().CreateObject("DebugCanvas", s.root);
  canvas->AddComponent<eng::Canvas>()->sortOrder = 7;
  canvas->AddComponent<eng::RectTransform>()->Stretch();
  eng::GameObject* panel = AddScreenPanel(canvas, "DebugPanel");
  AddLabel(panel, "DebugTitle", "Debug", kTopLeft, {300.0f, 75.0f}, {500.0f, 100.0f}, 48.0f);
  DebugSpawner* d = panel->AddComponent<DebugSpawner>();
  d->itemInput = AddInputField(panel, "DebugItem", "Item id", kTopLeft, {460.0f, 250.0f}, {800.0f, 120.0f});
  d->amountInput = AddInputField(panel, "DebugAmount", "Amount", kTopLeft, {1060.0f, 250.0f}, {300.0f, 120.0f});
  d->itemInput->characterLimit = 40;
  d->amountInput->characterLimit = 12;
  eng::Button* box = AddButton(panel, "DebugSpawnBox", "Deliver box", kTopLeft, {460.0f, 410.0f}, {800.0f, 120.0f});
  box->onClick.AddPersistentListener(d, "SpawnBox");
  d->spawnButton = box->gameObject();
  const eng::Ref<DebugSpawner> ref(d);
  eng::Button* hundred = AddButton(panel, "DebugMoney100", "+100$", kTopLeft, {260.0f, 570.0f}, {400.0f, 120.0f});
  hundred->onClick.AddPersistentListener([ref] { ref->GiveMoney(100.0f); }, d);
  eng::Button* thousand = AddButton(panel, "DebugMoney1000", "+1000$", kTopLeft, {710.0f, 570.0f}, {400.0f, 120.0f});
  thousand->onClick.AddPersistentListener([ref] { ref->GiveMoney(1000.0f); }, d);
  // One button per shelf unit: it stands in front of the player at once.
  const char* const units[4][3] = {{"DebugShelfSingle", "Shelf", "Shelf - Single"},
                                   {"DebugShelving", "Shelving", "Shelving - Prefab"},
                                   {"DebugFridge", "Fridge", "Fridge"},
                                   {"DebugFreezer", "Freezer", "Freezer"}};
  for (int i = 0; i < 4; ++i) {
    d->shelfUnits[size_t(i)] = eng::E().FindTemplate(units[i][2]);
    eng::Button* b = AddButton(panel, units[i][0], units[i][1], kTopLeft, {260.0f + 350.0f * float(i), 900.0f},
                               {300.0f, 120.0f});
    b->onClick.AddPersistentListener([ref, i] { ref->PlaceShelfUnit(i); }, d);
  }
  d->resultText = AddLabel(panel, "DebugResult", "", kTopLeft, {660.0f, 740.0f}, {1200.0f, 130.0f}, 36.0f);
  d->resultText->richText = false;  // it quotes what was typed into the fields
  AddCloseButton(panel, "CloseDebug", d);
  const eng::ObjRef panelRef = panel->self();
  // The fixture ghosts join the panel with build mode.
  panel->SetActive(false);

  eng::Button* toggle = AddButton(s.hud.root, "DebugToggle", "Debug", kTopLeft, {130.0f, 385.0f}, {220.0f, 120.0f});
  toggle->onClick.AddPersistentListener([panelRef] {
    if (eng::GameObject* p = panelRef.get()) p->SetActive(!p->activeSelf());
  }, s.globals);
}

}  // namespace

void BuildSpawner(ShopScene& s) {
  eng::Engine& e = eng::E();
  SpawnBox* spawner = e.CreateObject("SpawnBox", s.root)->AddComponent<SpawnBox>();
  spawner->slots = s.boxSpawnPoints;
  spawner->bigBoxSlots = s.furnitureSpawnPoints;
  spawner->InteractiveBox = e.FindTemplate("StockBox");
  for (const char* type : {"Shelf-Single", "Fridge", "Freezer", "SideCashier", "VendingMachine04"})
    spawner->BigBoxes.push_back(e.FindTemplate(std::string("FurnitureBox ") + type));
  s.globals->spawnBox = spawner;
  BuildDebugPanel(s, spawner);
}

}  // namespace content
