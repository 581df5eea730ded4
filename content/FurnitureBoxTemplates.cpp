// The five furniture-box templates, one per saved type: a taped carton on the floor (layer 12),
// and each box's placement ghost once the fixtures' templates exist.
#include "content/Templates.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "customers/SideCashier.h"
#include "stock/BigBoxDataHolder.h"
#include "stock/ShelfDataHolder.h"
#include "stock/VendingMachineData.h"

namespace content {

namespace {

struct FurnitureBox {
  const char* type;
  glm::vec3 size;
};
// Sizes are width, height and depth. Each type string is also the suffix of the template's name,
// so LinkFurnitureGhosts must spell it the same way to find the box.
constexpr FurnitureBox kBoxes[] = {{"Shelf-Single", {1.0f, 0.5f, 0.6f}},
                                   {"Fridge", {0.9f, 1.0f, 0.9f}},
                                   {"Freezer", {1.1f, 0.8f, 0.8f}},
                                   {"SideCashier", {1.0f, 0.7f, 0.7f}},
                                   {"VendingMachine04", {0.9f, 1.2f, 0.8f}}};

}  // namespace

void BuildFurnitureBoxTemplates() {
  eng::Engine& e = eng::E();
  for (const FurnitureBox& b : kBoxes) {
    const std::string name = std::string("FurnitureBox ") + b.type;
    // A template that already exists is kept as it is, so a second call adds no duplicates.
    if (e.FindTemplate(name)) continue;
    eng::GameObject* box = e.CreateTemplate(name);
    box->SetLayer(BigBoxDataHolder::kLayer);
    // Lifting the centre by half the height puts the origin at the middle of the bottom: the
    // Fridge carton, 1.0 high, is centred at 0.5 and spans 0 to 1.
    const glm::vec3 centre{0.0f, b.size.y * 0.5f, 0.0f};
    box->AddComponent<eng::MeshRenderer>(eng::Primitive::Box, eng::Color{0.62f, 0.45f, 0.27f, 1.0f}, b.size, centre);
    auto* collider = box->AddComponent<eng::BoxCollider>();
    collider->SetSize(b.size);
    collider->SetCenter(centre);
    // The tape across the top.
    eng::GameObject* tape = e.CreateObject("Tape", box);
    // The strip is 0.01 thick and centred 0.003 above the top, so it runs from 0.002 inside the
    // carton to 0.008 above it, and no face lies level with the carton's.
    tape->AddComponent<eng::MeshRenderer>(eng::Primitive::Box, eng::Color{0.85f, 0.8f, 0.6f, 1.0f},
                                          glm::vec3(0.12f, 0.01f, b.size.z + 0.01f),
                                          glm::vec3(0.0f, b.size.y + 0.003f, 0.0f));
    box->AddComponent<BigBoxDataHolder>()->myType = b.type;
  }
}

// The fixture in each box, by the template name of its fixture.
void LinkFurnitureGhosts() {
  eng::Engine& e = eng::E();
  // Pairs of box type and fixture template name; the two differ for the shelf, whose fixture has
  // spaces around the hyphen.
  const char* const units[][2] = {
      {"Shelf-Single", "Shelf - Single"}, {"Fridge", "Fridge"}, {"Freezer", "Freezer"}, {"SideCashier", "SideCashier"},
      {"VendingMachine04", "VendingMachine04"}};
  for (const auto& [type, unitName] : units) {
    eng::GameObject* box = e.FindTemplate(std::string("FurnitureBox ") + type);
    eng::GameObject* unit = e.FindTemplate(unitName);
    // A pair with either template absent is skipped, so this links nothing for a fixture built
    // later.
    if (!box || !unit) continue;
    // The ghost comes from whichever holder component the fixture carries. With none, or an unset
    // myType, the box keeps its current myPrefabType.
    eng::ObjRef ghost;
    if (const ShelfDataHolder* holder = unit->GetComponent<ShelfDataHolder>()) ghost = holder->myType;
    if (const SideCashier* cashier = unit->GetComponent<SideCashier>()) ghost = cashier->myType;
    if (const VendingMachineData* vending = unit->GetComponent<VendingMachineData>()) ghost = vending->myType;
    if (ghost) box->GetComponent<BigBoxDataHolder>()->myPrefabType = ghost;
  }
}

}  // namespace content
