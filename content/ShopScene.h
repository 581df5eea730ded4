#pragma once
// What the builders of "MainShopScene" hand to each other while the scene is assembled.
#include <vector>

#include "engine/core/Engine.h"

class GlobalVariables;
class ShopVariable;
class SaveGameData;
class NotificationHandler;
class SFXHandler;

namespace content {

struct ShopScene {
  eng::GameObject* root = nullptr;
  eng::GameObject* removeWall = nullptr;
  eng::GameObject* removeWallLV2 = nullptr;
  std::vector<eng::ObjRef> boxSpawnPoints;
  std::vector<eng::ObjRef> furnitureSpawnPoints;
  eng::GameObject* player = nullptr;
  eng::GameObject* playerCamera = nullptr;
  GlobalVariables* globals = nullptr;
  ShopVariable* shop = nullptr;
  SaveGameData* save = nullptr;
  NotificationHandler* notifications = nullptr;
  SFXHandler* sfx = nullptr;
};

// The builders, in the order MainShopScene runs them.
void BuildHubs(ShopScene& s);
void BuildShopRoom(ShopScene& s);
void BuildSpawnPoints(ShopScene& s);
void BuildPlayer(ShopScene& s);
void BuildSounds(ShopScene& s);
void BuildHud(ShopScene& s);

// Registers "Start", "Blank" and "MainShopScene".
void RegisterShopScenes();

}  // namespace content
