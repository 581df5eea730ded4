// What the player taps on foot: the entrance's two doors (open at the start of each day; they
// swing out to the street), the open/closed sign "DoorOpener" hanging beside the entrance
// (from inside: green open, red closed), and the shop computer on its desk by the left wall,
// whose screen opens the ordering screen.
// All on the interactable layer, which the walkable area leaves out: a door or the sign turning
// never reshapes the customers' paths.
#include "content/Geometry.h"
#include "content/ShopScene.h"
#include "customers/InteractObject.h"
#include "engine/physics/BoxCollider.h"
#include "player/Raycasting.h"
#include "shop_state/GlobalVariables.h"

namespace content {

namespace {

constexpr int kLayer = Raycasting::kInteractable;

// A turning object: the pivot carries the collider (offset to the visible part) and the role.
InteractObject* Pivot(eng::GameObject* parent, const std::string& name, glm::vec3 pos, glm::vec3 centre,
                      glm::vec3 size) {
  eng::GameObject* g = AddPoint(parent, name, pos);
  g->SetLayer(kLayer);
  auto* box = g->AddComponent<eng::BoxCollider>();
  box->SetCenter(centre);
  box->SetSize(size);
  return g->AddComponent<InteractObject>();
}

void BuildDoor(eng::GameObject* root, const std::string& name, float hingeX, float side) {
  // side +1: the leaf runs from its hinge toward +x; -1: toward -x. Both swing out.
  const glm::vec3 centre{0.5f * side, 1.18f, 0.0f};
  InteractObject* door = Pivot(root, name, {hingeX, 0.0f, 5.0f}, centre, {1.0f, 2.36f, 0.06f});
  door->Door = true;
  door->doorClose = {0.0f, 0.0f, 0.0f};
  door->doorOpen = {0.0f, -90.0f * side, 0.0f};
  // Each day starts with the doors standing open: the entrance is passable until shut.
  door->currentStatus = true;
  eng::GameObject* leaf = door->gameObject();
  leaf->SetLocalEulerAngles(door->doorOpen);
  AddBox(leaf, "Leaf", centre, {0.98f, 2.34f, 0.04f}, Rgb(0.55f, 0.75f, 0.85f), false);
  AddBox(leaf, "Handle", {0.85f * side, 1.05f, 0.05f}, {0.04f, 0.25f, 0.04f}, Rgb(0.3f, 0.3f, 0.3f), false);
}

void BuildSign(eng::GameObject* root) {
  // Hung right of the entrance, clear of the boxes piled left of it and far enough off the wall
  // to turn; it starts each day turning shut.
  InteractObject* sign = Pivot(root, InteractObject::kSignName, {1.6f, 1.75f, 4.6f}, {0.0f, 0.0f, 0.0f},
                               {0.5f, 0.3f, 0.06f});
  sign->OpenShop = true;
  eng::GameObject* g = sign->gameObject();
  // Read from inside the shop: the face turned inward names the state.
  AddBox(g, "OpenFace", {0.0f, 0.0f, -0.015f}, {0.5f, 0.3f, 0.02f}, Rgb(0.2f, 0.7f, 0.3f), false);
  AddBox(g, "ClosedFace", {0.0f, 0.0f, 0.015f}, {0.5f, 0.3f, 0.02f}, Rgb(0.8f, 0.2f, 0.2f), false);
  AddBox(g, "Cord", {0.0f, 0.3f, 0.0f}, {0.01f, 0.3f, 0.01f}, Rgb(0.2f, 0.2f, 0.2f), false);
}

void BuildComputerDesk(ShopScene& s, eng::GameObject* root) {
  eng::GameObject* desk = AddPoint(root, "ComputerDesk", {-5.35f, 0.0f, -4.2f});
  AddBox(desk, "DeskTop", {0.0f, 0.75f, 0.0f}, {0.9f, 0.04f, 0.6f}, Rgb(0.5f, 0.35f, 0.22f));
  AddBox(desk, "DeskBody", {0.0f, 0.36f, 0.0f}, {0.86f, 0.72f, 0.56f}, Rgb(0.42f, 0.3f, 0.2f));
  InteractObject* screen = Pivot(desk, "ComputerSwitch", {0.0f, 1.02f, 0.0f}, {0.0f, 0.0f, 0.0f}, {0.08f, 0.36f, 0.56f});
  screen->Computer = true;
  screen->targetTurnOn = s.globals->ComputerUI;
  screen->gameObject()->SetEulerAngles({0.0f, 0.0f, 0.0f});
  AddBox(screen->gameObject(), "Monitor", {0.0f, 0.0f, 0.0f}, {0.05f, 0.34f, 0.54f}, Rgb(0.1f, 0.25f, 0.4f), false);
}

}  // namespace

void BuildShopFront(ShopScene& s) {
  eng::GameObject* root = eng::E().CreateObject("ShopFront", s.root);
  BuildDoor(root, "EntranceDoorLeft", -1.0f, 1.0f);
  BuildDoor(root, "EntranceDoorRight", 1.0f, -1.0f);
  BuildSign(root);
  BuildComputerDesk(s, root);
}

}  // namespace content
