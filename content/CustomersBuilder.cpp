// What customers need in "MainShopScene": the walkable area over the shop and the street, two
// spawn points at the street's ends (customers from the second look in from spots 7 and 8), nine
// window spots in front of the shop window, the entrance trigger with its bell, the exit at the
// far left corner of the street with its trigger, the slot chooser and the spawner; and, until
// the open/closed sign lands, the debug panel's "Open/close shop" toggle.
#include "content/HudWidgets.h"
#include "content/Geometry.h"
#include "content/ShopScene.h"
#include "content/Templates.h"
#include "customers/InteractObject.h"
#include "customers/NPCEnter.h"
#include "customers/NPC_Spawner.h"
#include "customers/ShopItemGiver.h"
#include "customers/npcKill.h"
#include "engine/audio/AudioSource.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "player/Raycasting.h"
#include "shop_state/GlobalVariables.h"
#include "shop_state/ShopVariable.h"
#include "stock/DebugSpawner.h"

namespace content {

namespace {

void BuildWalkableArea(eng::GameObject* root) {
  // The shop with both expansions and the street: x -17..23, z -13..19.
  auto* area = AddPoint(root, "WalkableArea", {3.0f, 0.0f, 3.0f})->AddComponent<eng::NavMeshSurface>();
  area->size = {40.0f, 4.0f, 32.0f};
  area->agentRadius = 0.3f;
  area->agentHeight = 1.8f;
  area->cellSize = 0.15f;
  // Doors and the sign turn: interactables never shape the paths.
  area->layerMask &= ~(1u << Raycasting::kInteractable);
}

void BuildOpenToggle(ShopScene& s) {
  eng::GameObject* panel = eng::E().Find("DebugPanel", true);
  if (!panel) return;
  // Beside the money buttons on the full-screen panel.
  eng::Button* toggle = AddButton(panel, "DebugOpenShop", "Open/close shop", {0.0f, 0.0f}, {1120.0f, 570.0f},
                                  {320.0f, 130.0f});
  const eng::Ref<ShopVariable> shop(s.shop);
  DebugSpawner* debug = panel->GetComponent<DebugSpawner>();
  const eng::Ref<DebugSpawner> d(debug);
  toggle->onClick.AddPersistentListener([shop, d] {
    ShopVariable* sv = shop.get();
    if (!sv) return;
    // Through the sign, the one writer of the open state, so the two never disagree.
    eng::GameObject* sign = eng::E().Find(InteractObject::kSignName);
    if (InteractObject* o = sign ? sign->GetComponent<InteractObject>() : nullptr) o->FlipSign();
    if (DebugSpawner* ds = d.get())
      if (eng::Text* t = ds->resultText.get()) t->text = sv->Open ? "Shop open" : "Shop closed";
  }, s.shop);
}

}  // namespace

void BuildCustomers(ShopScene& s) {
  BuildCustomerTemplates();
  eng::Engine& e = eng::E();
  eng::GameObject* root = e.CreateObject("Customers", s.root);
  BuildWalkableArea(root);

  ShopVariable& shop = *s.shop;
  for (int i = 0; i < 7; ++i)
    shop.LookWaypoints.push_back(
        AddPoint(root, ("WindowSpot" + std::to_string(i)).c_str(), {-4.7f + 0.4f * float(i), 0.0f, 5.9f})->self());
  for (int i = 0; i < 2; ++i)
    shop.LookWaypoints.push_back(
        AddPoint(root, ("WindowSpot" + std::to_string(7 + i)).c_str(), {-4.1f + 1.2f * float(i), 0.0f, 6.8f})->self());
  eng::GameObject* exit = AddPoint(root, "CustomerExit", {-15.5f, 0.0f, 17.0f});
  shop.LeaveWaypoints.push_back(exit->self());
  AddTrigger(exit, "ExitTrigger", {0.0f, 1.0f, 0.0f}, {2.0f, 2.0f, 2.0f})->AddComponent<npcKill>();

  eng::GameObject* entrance = AddTrigger(root, "EntranceTrigger", {0.0f, 1.0f, 5.0f}, {2.0f, 2.0f, 0.4f});
  entrance->AddComponent<eng::AudioSource>();
  entrance->AddComponent<NPCEnter>()->bellClip = eng::AudioClip::Tone("DoorBell", 0.6f, 1318.5f, 0.25f);

  shop.shopItemGiver = root->AddComponent<ShopItemGiver>();

  auto* spawner = e.CreateObject("NPC_Spawner", root)->AddComponent<NPC_Spawner>();
  for (const char* name : {"Customer A", "Customer B", "Customer C", "Customer D"})
    spawner->NPC.push_back(e.FindTemplate(name)->self());
  eng::GameObject* left = AddPoint(root, "CustomerSpawn0", {-15.0f, 0.0f, 9.5f});
  left->SetEulerAngles({0.0f, 90.0f, 0.0f});
  eng::GameObject* right = AddPoint(root, "CustomerSpawn1", {21.0f, 0.0f, 11.0f});
  right->SetEulerAngles({0.0f, 270.0f, 0.0f});
  spawner->Spawns = {left->self(), right->self()};

  BuildOpenToggle(s);
}

}  // namespace content
