// The four shelf units, each built as unit -> bar -> row -> slot (a slot lies three levels under
// its unit) with its front along +Z: a single shelf, a double-sided shelving, an upright fridge
// with a glass door and a chest freezer with a glass lid. The unit's own collider (layer 11, on)
// is what the look-ray aims at to move it; each bar has a collider over its goods (layer 8, off
// until a box is carried or the eraser held), a fill and an erase prompt (hidden strips along its
// front edge) and a price tag. Slot names are unique within a unit: they are save keys.
// Each unit's placement ghost has the unit's name, the saved type; it is built after the unit, so
// a search by name finds the unit.
#include <cmath>
#include <string>
#include <vector>

#include "content/Geometry.h"
#include "content/Templates.h"
#include "engine/anim/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/WorldText.h"
#include "player/Raycasting.h"
#include "shop_state/AutoDestroy.h"
#include "stock/Activator.h"
#include "stock/ChangeItemPrice.h"
#include "stock/PriceSet.h"
#include "stock/RaycastGhost.h"
#include "stock/SetClick.h"
#include "stock/ShelfData.h"
#include "stock/ShelfDataHolder.h"
#include "stock/SlotData.h"

namespace content {

namespace {

struct BarSpec {
  glm::vec3 pos;     // the top of its board, in the unit's space
  bool back = false;  // faces -Z (the far side of a double shelving)
  int slots = 4;
  float width = 1.0f;
  float depth = 0.4f;
  float clearance = 0.4f;  // the room above the board the bar's collider covers
  eng::Color board;
  // The tag on the unit's front face at (tagX, tagY) from the board instead of the board's edge.
  bool tagOnFront = false;
  float tagX = 0.0f, tagY = 0.0f;
};

struct UnitSpec {
  const char* name;
  std::vector<std::string> capable;
  glm::vec3 size;  // the unit's bounding box, standing on its origin
  std::vector<BarSpec> bars;
  void (*body)(eng::GameObject* unit, glm::vec3 size);
};

const eng::Color kSteel = Rgb(0.82f, 0.83f, 0.85f);
const eng::Color kShelfBoard = Rgb(0.7f, 0.72f, 0.75f);
const eng::Color kWire = Rgb(0.88f, 0.9f, 0.92f);
const eng::Color kEnamel = Rgb(0.95f, 0.96f, 0.97f);
const eng::Color kGlass{0.7f, 0.85f, 0.95f, 0.22f};
const eng::Color kGhostValid{0.3f, 0.9f, 0.45f, 0.35f};
const eng::Color kGhostInvalid{0.95f, 0.25f, 0.2f, 0.35f};

eng::GameObject* Panel(eng::GameObject* unit, const char* name, glm::vec3 centre, glm::vec3 size, eng::Color c) {
  return AddBox(unit, name, centre, size, c, false);
}

void ShelfBody(eng::GameObject* u, glm::vec3 s) {
  Panel(u, "SideLeft", {-s.x * 0.5f + 0.015f, s.y * 0.5f, 0.0f}, {0.03f, s.y, s.z}, kSteel);
  Panel(u, "SideRight", {s.x * 0.5f - 0.015f, s.y * 0.5f, 0.0f}, {0.03f, s.y, s.z}, kSteel);
  Panel(u, "Back", {0.0f, s.y * 0.5f, -s.z * 0.5f + 0.01f}, {s.x, s.y, 0.02f}, Rgb(0.6f, 0.64f, 0.7f));
  Panel(u, "Plinth", {0.0f, 0.05f, 0.0f}, {s.x, 0.1f, s.z}, Rgb(0.3f, 0.32f, 0.36f));
  Panel(u, "Top", {0.0f, s.y - 0.015f, 0.0f}, {s.x, 0.03f, s.z}, kSteel);
}

void ShelvingBody(eng::GameObject* u, glm::vec3 s) {
  Panel(u, "Spine", {0.0f, s.y * 0.5f, 0.0f}, {s.x, s.y, 0.04f}, Rgb(0.55f, 0.6f, 0.68f));
  Panel(u, "EndLeft", {-s.x * 0.5f + 0.02f, s.y * 0.5f, 0.0f}, {0.04f, s.y, s.z}, kSteel);
  Panel(u, "EndRight", {s.x * 0.5f - 0.02f, s.y * 0.5f, 0.0f}, {0.04f, s.y, s.z}, kSteel);
  Panel(u, "Plinth", {0.0f, 0.05f, 0.0f}, {s.x, 0.1f, s.z}, Rgb(0.3f, 0.32f, 0.36f));
  Panel(u, "Header", {0.0f, s.y + 0.08f, 0.0f}, {s.x, 0.16f, 0.05f}, Rgb(0.15f, 0.45f, 0.75f));
}

void FridgeBody(eng::GameObject* u, glm::vec3 s) {
  const eng::Color shell = Rgb(0.2f, 0.22f, 0.25f);
  Panel(u, "SideLeft", {-s.x * 0.5f + 0.025f, s.y * 0.5f, 0.0f}, {0.05f, s.y, s.z}, shell);
  Panel(u, "SideRight", {s.x * 0.5f - 0.025f, s.y * 0.5f, 0.0f}, {0.05f, s.y, s.z}, shell);
  Panel(u, "Back", {0.0f, s.y * 0.5f, -s.z * 0.5f + 0.025f}, {s.x, s.y, 0.05f}, Rgb(0.85f, 0.9f, 0.95f));
  Panel(u, "Base", {0.0f, 0.08f, 0.0f}, {s.x, 0.16f, s.z}, shell);
  Panel(u, "Top", {0.0f, s.y - 0.09f, 0.0f}, {s.x, 0.18f, s.z}, shell);
  Panel(u, "Light", {0.0f, s.y - 0.19f, 0.0f}, {s.x - 0.12f, 0.02f, s.z - 0.2f}, Rgb(1.0f, 1.0f, 0.92f));
  Panel(u, "GlassDoor", {0.0f, s.y * 0.5f, s.z * 0.5f - 0.01f}, {s.x - 0.06f, s.y - 0.36f, 0.01f}, kGlass)
      ->GetComponent<eng::MeshRenderer>()
      ->castShadows = false;
  Panel(u, "DoorFrame", {0.0f, 0.2f, s.z * 0.5f - 0.01f}, {s.x - 0.06f, 0.04f, 0.03f}, shell);
  Panel(u, "Handle", {s.x * 0.5f - 0.08f, s.y * 0.5f, s.z * 0.5f + 0.02f}, {0.03f, 0.5f, 0.03f}, kSteel);
}

void FreezerBody(eng::GameObject* u, glm::vec3 s) {
  constexpr float wall = 0.06f;
  Panel(u, "Floor", {0.0f, 0.15f, 0.0f}, {s.x, 0.3f, s.z}, kEnamel);
  Panel(u, "WallFront", {0.0f, s.y * 0.5f, s.z * 0.5f - wall * 0.5f}, {s.x, s.y, wall}, kEnamel);
  Panel(u, "WallBack", {0.0f, s.y * 0.5f, -s.z * 0.5f + wall * 0.5f}, {s.x, s.y, wall}, kEnamel);
  Panel(u, "WallLeft", {-s.x * 0.5f + wall * 0.5f, s.y * 0.5f, 0.0f}, {wall, s.y, s.z}, kEnamel);
  Panel(u, "WallRight", {s.x * 0.5f - wall * 0.5f, s.y * 0.5f, 0.0f}, {wall, s.y, s.z}, kEnamel);
  Panel(u, "Trim", {0.0f, 0.05f, s.z * 0.5f + 0.005f}, {s.x, 0.1f, 0.01f}, Rgb(0.2f, 0.45f, 0.8f));
  Panel(u, "GlassLid", {0.0f, s.y + 0.005f, 0.0f}, {s.x - 0.04f, 0.01f, s.z - 0.04f}, kGlass)
      ->GetComponent<eng::MeshRenderer>()
      ->castShadows = false;
}

eng::GameObject* Prompt(eng::GameObject* bar, const char* name, const BarSpec& b, eng::Color c, const char* way) {
  eng::GameObject* p =
      AddBox(bar, name, {0.0f, 0.01f, b.depth * 0.5f}, {b.width - 0.04f, 0.02f, 0.02f}, c, false);
  p->GetComponent<eng::MeshRenderer>()->castShadows = false;
  p->AddComponent<SetClick>()->CLickWay = way;
  p->SetActive(false);
  return p;
}

// A white card on the board's front edge (or on the unit's front, where the board lies inside
// the unit's body) with the price on it. The card is the pressable face (layer 13): the look-ray
// switches its animator on while it is aimed at, which makes the card pulse.
ChangeItemPrice* PriceTag(eng::GameObject* bar, glm::vec3 at, const std::vector<eng::ObjRef>& slots) {
  eng::GameObject* tag = AddPoint(bar, "PriceTag", at);
  eng::GameObject* face = AddBox(tag, "TagFace", {0.0f, 0.0f, 0.0f}, {0.12f, 0.06f, 0.005f}, kEnamel, false);
  face->SetLayer(ChangeItemPrice::kLayer);
  face->GetComponent<eng::MeshRenderer>()->castShadows = false;
  auto* aim = face->AddComponent<eng::BoxCollider>();
  aim->SetSize({0.16f, 0.08f, 0.02f});  // a little larger than the card: easier to aim at on a phone
  auto* pulse = face->AddComponent<eng::Animator>();
  pulse->AddState("Highlight", 0.8f, true).pose = [](eng::GameObject& o, float t) {
    const float k = 0.5f + 0.5f * std::cos(t * 6.2831853f);
    o.GetComponent<eng::MeshRenderer>()->color = {1.0f, 1.0f, 0.55f + 0.45f * k, 1.0f};
  };
  pulse->SetEnabled(false);
  eng::GameObject* label = AddPoint(face, "TagText", {0.0f, 0.0f, 0.004f});
  auto* text = label->AddComponent<eng::WorldText>();
  text->color = Rgb(0.1f, 0.1f, 0.1f);
  text->height = 0.04f;
  auto* price = tag->AddComponent<PriceSet>();
  price->priceTag = face->self();
  price->mySlot = slots;
  return face->AddComponent<ChangeItemPrice>();
}

void AddBar(eng::GameObject* unit, ShelfDataHolder* holder, Activator* act, const BarSpec& b, int index,
            float unitDepth) {
  eng::GameObject* bar = AddPoint(unit, "ShelfBar" + std::to_string(index), b.pos);
  if (b.back) bar->SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
  bar->SetLayer(Raycasting::kShelfBar);
  bar->AddComponent<eng::MeshRenderer>(eng::Primitive::Box, b.board, glm::vec3(b.width, 0.02f, b.depth),
                                       glm::vec3(0.0f, -0.01f, 0.0f));
  auto* collider = bar->AddComponent<eng::BoxCollider>();
  collider->SetSize({b.width, b.clearance, b.depth});
  collider->SetCenter({0.0f, b.clearance * 0.5f, 0.0f});
  collider->SetEnabled(false);
  act->shelfColliders.push_back(collider);
  auto* data = bar->AddComponent<ShelfData>();
  holder->shelfBars.push_back(data);

  eng::GameObject* row = AddPoint(bar, "Row", {0.0f, 0.0f, 0.0f});
  const float pitch = b.width / float(b.slots);
  for (int j = 0; j < b.slots; ++j) {
    eng::GameObject* slot = AddPoint(row, "B" + std::to_string(index) + "S" + std::to_string(j),
                                     {(float(j) - float(b.slots - 1) * 0.5f) * pitch, 0.0f, 0.02f});
    slot->AddComponent<SlotData>()->myParentShelf = data;
    data->slots.push_back(slot->self());
    holder->slots.push_back(slot->self());
  }
  data->promptChildren = Prompt(bar, "FillPrompt", b, {0.2f, 0.9f, 0.35f, 0.8f}, SetClick::kFill)->self();
  data->promptErase = Prompt(bar, "ErasePrompt", b, {0.95f, 0.25f, 0.2f, 0.8f}, SetClick::kErase)->self();
  // On the unit's front when the board's edge lies inside the unit's body (fridge, freezer).
  const glm::vec3 tagAt = b.tagOnFront ? glm::vec3(b.tagX, b.tagY, unitDepth * 0.5f + 0.012f - b.pos.z)
                                       : glm::vec3(0.0f, -0.04f, b.depth * 0.5f + 0.012f);
  ChangeItemPrice* face = PriceTag(bar, tagAt, data->slots);
  data->itemPriceChange = face;
  PriceSet* tag = face->gameObject()->parent()->GetComponent<PriceSet>();
  for (const eng::ObjRef& s : data->slots) s->GetComponent<SlotData>()->myPriceSetParent01 = tag;
}

void BuildUnit(const UnitSpec& u) {
  eng::GameObject* unit = eng::E().CreateTemplate(u.name);
  unit->SetLayer(Raycasting::kShelfUnit);
  auto* body = unit->AddComponent<eng::BoxCollider>();
  body->SetSize(u.size);
  body->SetCenter({0.0f, u.size.y * 0.5f, 0.0f});
  auto* holder = unit->AddComponent<ShelfDataHolder>();
  holder->Capable = u.capable;
  auto* act = unit->AddComponent<Activator>();
  u.body(unit, u.size);
  for (size_t i = 0; i < u.bars.size(); ++i) AddBar(unit, holder, act, u.bars[i], int(i), u.size.z);
  eng::GameObject* stand = AddPoint(unit, "ArrivePoint", {0.0f, 0.0f, u.size.z * 0.5f + 0.5f});
  stand->SetLocalEulerAngles({0.0f, 180.0f, 0.0f});  // a customer standing there faces the unit
  holder->arriveWaypoint = stand->self();
}

std::vector<UnitSpec> Units() {
  const std::vector<std::string> dryGoods{"Snacks", "Household", "Beverages"};
  std::vector<UnitSpec> units;

  UnitSpec single{"Shelf - Single", dryGoods, {1.0f, 1.7f, 0.45f}, {}, ShelfBody};
  for (float y : {0.12f, 0.62f, 1.12f})
    single.bars.push_back({{0.0f, y, 0.01f}, false, 5, 0.94f, 0.42f, 0.45f, kShelfBoard});
  units.push_back(single);

  UnitSpec shelving{"Shelving - Prefab", dryGoods, {1.6f, 1.5f, 0.9f}, {}, ShelvingBody};
  for (bool back : {false, true})
    for (float y : {0.12f, 0.57f, 1.02f})
      shelving.bars.push_back({{0.0f, y, back ? -0.23f : 0.23f}, back, 6, 1.52f, 0.42f, 0.4f, kShelfBoard});
  units.push_back(shelving);

  UnitSpec fridge{"Fridge", {"Fridge"}, {0.8f, 2.0f, 0.7f}, {}, FridgeBody};
  for (float y : {0.24f, 0.62f, 1.0f, 1.38f})
    fridge.bars.push_back({{0.0f, y, -0.01f}, false, 4, 0.7f, 0.58f, 0.34f, kWire, true, -0.3f, 0.02f});
  units.push_back(fridge);

  UnitSpec freezer{"Freezer", {"Frozen"}, {1.3f, 0.85f, 0.75f}, {}, FreezerBody};
  for (float z : {0.16f, -0.16f})
    freezer.bars.push_back({{0.0f, 0.3f, z}, false, 4, 1.18f, 0.3f, 0.5f, kEnamel, true, z > 0.0f ? -0.3f : 0.3f, 0.35f});
  units.push_back(freezer);
  return units;
}

// The puff under an item that has just landed on its slot.
void BuildDust() {
  eng::GameObject* dust = eng::E().CreateTemplate("Dust");
  dust->AddComponent<eng::MeshRenderer>(eng::Primitive::Sphere, eng::Color{0.85f, 0.83f, 0.8f, 0.3f},
                                        glm::vec3(0.14f, 0.04f, 0.14f));
  dust->AddComponent<AutoDestroy>();
}

}  // namespace

// The placement ghost: a see-through block of the fixture's size in its invalid (red) or valid
// (green) look, hidden until it first stands on the aimed cell. Its trigger is a little smaller
// than the fixture and clear of the floor, so the floor and a wall it stands flush against are no
// contact.
eng::GameObject* BuildPlacementGhost(const std::string& name, glm::vec3 size, eng::GameObject* fixture) {
  eng::GameObject* ghost = eng::E().CreateTemplate(name);
  ghost->SetLayer(Raycasting::kIgnoreRaycast);
  auto* body = ghost->AddComponent<eng::MeshRenderer>(eng::Primitive::Box, kGhostValid, size,
                                                      glm::vec3(0.0f, size.y * 0.5f, 0.0f));
  body->castShadows = false;
  body->SetEnabled(false);
  auto* trigger = ghost->AddComponent<eng::BoxCollider>();
  trigger->SetTrigger(true);
  trigger->SetSize(size - glm::vec3(0.04f, 0.06f, 0.04f));
  trigger->SetCenter({0.0f, size.y * 0.5f + 0.03f, 0.0f});
  trigger->SetEnabled(false);
  auto* rc = ghost->AddComponent<RaycastGhost>();
  rc->myRenderers = {body};
  rc->materials = {kGhostInvalid, kGhostValid};
  rc->myType = fixture->self();
  return ghost;
}

void BuildShelfUnitTemplates() {
  eng::Engine& e = eng::E();
  if (e.FindTemplate("Dust")) return;  // this engine has them
  std::vector<UnitSpec> built;
  for (const UnitSpec& u : Units())
    if (!e.FindTemplate(u.name)) {  // a test may have put its own stand-in in place
      BuildUnit(u);
      built.push_back(u);
    }
  for (const UnitSpec& u : built) {
    eng::GameObject* unit = e.FindTemplate(u.name);
    unit->GetComponent<ShelfDataHolder>()->myType = BuildPlacementGhost(u.name, u.size, unit)->self();
  }
  BuildDust();
}

}  // namespace content
