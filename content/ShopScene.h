#pragma once
// What the builders of "MainShopScene" hand to each other while the scene is assembled.
#include <vector>

#include "engine/core/Engine.h"

class GlobalVariables;
class ShopVariable;
class SaveGameData;
class NotificationHandler;
class SFXHandler;
class CallingAds;

namespace eng {
class Button;
class Text;
class RectTransform;
}  // namespace eng

namespace content {

struct ShopScene {
  eng::GameObject* root = nullptr;
  eng::GameObject* removeWall = nullptr;
  eng::GameObject* removeWallLV2 = nullptr;
  std::vector<eng::ObjRef> shopSurfaces;  // the walls that wear the shop colour
  std::vector<eng::ObjRef> boxSpawnPoints;
  std::vector<eng::ObjRef> furnitureSpawnPoints;
  eng::GameObject* player = nullptr;
  eng::GameObject* playerCamera = nullptr;
  eng::GameObject* boxSnap = nullptr;  // the carried box's anchor, under the camera
  GlobalVariables* globals = nullptr;
  ShopVariable* shop = nullptr;
  SaveGameData* save = nullptr;
  NotificationHandler* notifications = nullptr;
  SFXHandler* sfx = nullptr;
  eng::GameObject* upgradesPanel = nullptr;
  CallingAds* callingAds = nullptr;

  struct Hud {
    eng::GameObject* root = nullptr;
    eng::Text* balanceText = nullptr;
    eng::Text* shopName = nullptr;
    eng::RectTransform* toasts = nullptr;
    eng::GameObject* giveName = nullptr;
    // Context buttons: each object carries its button.
    eng::GameObject *pickUp = nullptr, *drop = nullptr, *dataObject = nullptr, *Move = nullptr, *Unpack = nullptr,
                    *ChangePrice = nullptr, *EraseShelf = nullptr, *Interact = nullptr, *DestroyB = nullptr,
                    *Fill = nullptr;
    eng::Button *pickupButton = nullptr, *dropButton = nullptr, *MoveButton = nullptr, *UnpackButton = nullptr,
                *ChangePriceButton = nullptr, *eraseShelfButton = nullptr, *eraseAllShelfButton = nullptr,
                *InteractButton = nullptr, *DestroyButton = nullptr, *FillButton = nullptr;
  } hud;
};

// The builders, in the order MainShopScene runs them.
void BuildHubs(ShopScene& s);
void BuildShopRoom(ShopScene& s);
void BuildSpawnPoints(ShopScene& s);
void BuildPlayer(ShopScene& s);
void BuildSounds(ShopScene& s);
void BuildHud(ShopScene& s);
void BuildPlayerSettings(ShopScene& s);  // after the HUD
void BuildMoveButtons(ShopScene& s);     // after the HUD and the player
void BuildLookRay(ShopScene& s);  // after the HUD and the hubs' wiring
void RegisterAimKinds();
void BuildBoxAnchor(ShopScene& s);  // after the player
void BuildXPBar(ShopScene& s);      // after the HUD
void BuildTrashBin(ShopScene& s);
void BuildSpawner(ShopScene& s);   // after the HUD: its debug panel is on it
void BuildPriceDialog(ShopScene& s);
void BuildBuildHud(ShopScene& s);  // after the HUD
void BuildComputer(ShopScene& s);  // after the HUD: its open button is on it
// The day: counters, the HUD clock, the summary panel `nextDay` and the loading overlay. After the
// HUD and before the XP bar, so the level-up popup shows over the summary.
void BuildDayCycle(ShopScene& s);
void BuildDebugEndDay(ShopScene& s);  // after the spawner: the button is on its debug panel
void BuildUpgrades(ShopScene& s);     // after the HUD and the room: the colour wears the room's walls
void BuildShopSettings(ShopScene& s);  // after the player settings: it adds to their panel
void BuildAds(ShopScene& s);          // after the upgrades: their panel calls the ads
// Customers: the walkable area, spawn points, window spots, the entrance and exit triggers, the
// chooser and the customer spawner; the debug panel's open toggle. After the spawner.
void BuildCustomers(ShopScene& s);
// The main register: counter, queue, register zone, cashier view, Leave and the checkout screen.
// After the look-ray, which the register zone switches off.
void BuildRegister(ShopScene& s);
// The drawer, the money, the card terminal and the cashier view's look-ray. After the register.
void BuildPayment(ShopScene& s);
// The doors, the open/closed sign and the shop computer's desk. After the computer's screen.
void BuildShopFront(ShopScene& s);

// Builds the whole of "MainShopScene" into the scene being loaded.
void BuildMainShopScene();

// Registers "Start", "Blank" and "MainShopScene".
void RegisterShopScenes();

}  // namespace content
