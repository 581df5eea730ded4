// "MainShopScene" assembled from the builders, then wired: every reference the hubs and the save
// loader expect from the scene is set here. "Start" and "Blank" each carry a loader that brings
// the shop in (the start of the program, and between two days).
#include "content/ContentData.h"
#include "content/ShopScene.h"
#include "engine/render/MeshRenderer.h"
#include "content/HudWidgets.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "shop_state/GlobalVariables.h"
#include "shop_state/LoadScene.h"
#include "shop_state/NotificationHandler.h"
#include "shop_state/SFXHandler.h"
#include "shop_state/SaveGameData.h"
#include "shop_state/ShopVariable.h"

namespace content {

namespace {

// Saved types, by the index the save loader uses.
const char* const kFurnitureBoxTemplates[5] = {"FurnitureBox Shelf-Single", "FurnitureBox Fridge",
                                               "FurnitureBox Freezer", "FurnitureBox SideCashier",
                                               "FurnitureBox VendingMachine04"};
const char* const kFixtureTemplates[6] = {"Shelf - Single", "Shelving - Prefab", "Fridge",
                                          "Freezer", "SideCashier", "VendingMachine04"};

void WireGlobals(ShopScene& s) {
  GlobalVariables& g = *s.globals;
  const auto& h = s.hud;
  g.itemData = &Data().itemData;
  g.saveData = s.save;
  g.HUD = h.root;
  g.pickUp = h.pickUp;
  g.drop = h.drop;
  g.dataObject = h.dataObject;
  g.Move = h.Move;
  g.Unpack = h.Unpack;
  g.ChangePrice = h.ChangePrice;
  g.EraseShelf = h.EraseShelf;
  g.Interact = h.Interact;
  g.DestroyB = h.DestroyB;
  g.Fill = h.Fill;
  g.pickupButton = h.pickupButton;
  g.dropButton = h.dropButton;
  g.MoveButton = h.MoveButton;
  g.UnpackButton = h.UnpackButton;
  g.ChangePriceButton = h.ChangePriceButton;
  g.eraseShelfButton = h.eraseShelfButton;
  g.eraseAllShelfButton = h.eraseAllShelfButton;
  g.InteractButton = h.InteractButton;
  g.DestroyButton = h.DestroyButton;
  g.FillButton = h.FillButton;
  g.balanceText = h.balanceText;
  g.notificationHandler = s.notifications;
  g.sfxHandler = s.sfx;
  g.RealHeadControll = s.player;
  g.WindowLook = eng::E().Find("WindowLook", true);
  g.dustFXBig = eng::E().FindTemplate("DustBig");
  g.dustFX = eng::E().FindTemplate("Dust");
  g.boxSnap = s.boxSnap;
}

void WireSave(ShopScene& s) {
  SaveGameData& d = *s.save;
  d.removeWall = s.removeWall;
  d.removeWallLV2 = s.removeWallLV2;
  d.giveName = s.hud.giveName;
  d.ShopName = s.hud.shopName;
  d.slots = s.boxSpawnPoints;
  d.bigBoxSlots = s.furnitureSpawnPoints;
  for (const eng::ObjRef& r : s.shopSurfaces) d.ShopMaterial.push_back(r->GetComponent<eng::MeshRenderer>());
  // The templates of boxes and fixtures join as their builders add them.
  eng::Engine& e = eng::E();
  d.InteractiveBox = e.FindTemplate("StockBox");
  for (size_t i = 0; i < 5; ++i) d.BigBox[i] = e.FindTemplate(kFurnitureBoxTemplates[i]);
  for (size_t i = 0; i < 6; ++i) d.PrefabObjects[i] = e.FindTemplate(kFixtureTemplates[i]);
}

}  // namespace

void BuildMainShopScene() {
  EnsureTemplates();
  ShopScene s;
  s.root = nullptr;  // every builder's objects are scene roots or under their own roots
  BuildHubs(s);
  BuildShopRoom(s);
  BuildSpawnPoints(s);
  BuildPlayer(s);
  BuildBoxAnchor(s);
  BuildSounds(s);
  BuildHud(s);
  BuildPlayerSettings(s);
  BuildDayCycle(s);
  BuildMoveButtons(s);
  BuildXPBar(s);
  BuildTrashBin(s);
  BuildSpawner(s);
  BuildComputer(s);
  BuildShopFront(s);
  BuildPriceDialog(s);
  BuildBuildHud(s);
  BuildDebugEndDay(s);
  BuildUpgrades(s);
  BuildShopSettings(s);
  BuildAds(s);
  BuildCustomers(s);
  s.notifications->notifyContent = s.hud.toasts;
  s.notifications->notifyPrefab = eng::E().FindTemplate("Toast");
  WireGlobals(s);
  WireSave(s);
  BuildLookRay(s);
  BuildRegister(s);
  BuildPayment(s);
}

namespace {

// A loader and a plain "Loading..." screen while it waits.
void BuildLoaderScene(bool blank) {
  eng::GameObject* loader = eng::E().CreateObject(blank ? "BlankLoader" : "StartLoader");
  loader->AddComponent<LoadScene>()->blank = blank;
  AddLoadingScreen(nullptr, "LoadingCanvas", 0);
}

}  // namespace

void RegisterShopScenes() {
  eng::Engine::RegisterScene("MainShopScene", BuildMainShopScene);
  eng::Engine::RegisterScene("Start", [] { BuildLoaderScene(false); });
  eng::Engine::RegisterScene("Blank", [] { BuildLoaderScene(true); });
}

}  // namespace content
