// The vending machine ("VendingMachine04"): a tall red cabinet with a glass front over rows of
// cans and snacks, a lit header, a keypad with a coin slot and a pick-up flap, front along +Z.
// Its collider (layer 19) is what the look-ray aims at to move or destroy it. The buying
// customer stands at "VendingArrive" before the glass, turned to face it; those who wait for it
// stand at the three "SideArrive" spots around the front. Its placement ghost has its name (the
// saved type) and is built after it, so a search by name finds the machine.
#include "content/ContentData.h"
#include "content/Geometry.h"
#include "content/Templates.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/WorldText.h"
#include "stock/VendingMachineData.h"

namespace content {

namespace {

constexpr const char* kName = "VendingMachine04";
constexpr glm::vec3 kSize{0.9f, 1.9f, 0.8f};

eng::GameObject* Panel(eng::GameObject* m, const char* name, glm::vec3 centre, glm::vec3 size, eng::Color c) {
  return AddBox(m, name, centre, size, c, false);
}

void Body(eng::GameObject* m) {
  const glm::vec3 s = kSize;
  const eng::Color shell = Rgb(0.78f, 0.12f, 0.14f);
  const float front = s.z * 0.5f;
  // The window: a recess in the cabinet's front behind the glass, the keypad column beside it.
  constexpr float recess = 0.25f, glassW = 0.56f, glassH = 1.3f, glassX = 0.1f, glassY = 0.95f;
  const float left = glassX - glassW * 0.5f, right = glassX + glassW * 0.5f;
  const float bottom = glassY - glassH * 0.5f, top = glassY + glassH * 0.5f;
  const float frameZ = front - recess * 0.5f;
  Panel(m, "Cabinet", {0.0f, s.y * 0.5f, -recess * 0.5f}, {s.x, s.y, s.z - recess}, shell);
  Panel(m, "FrameTop", {0.0f, (top + s.y) * 0.5f, frameZ}, {s.x, s.y - top, recess}, shell);
  Panel(m, "FrameBottom", {0.0f, bottom * 0.5f, frameZ}, {s.x, bottom, recess}, shell);
  Panel(m, "FrameSide", {(right + s.x * 0.5f) * 0.5f, glassY, frameZ}, {s.x * 0.5f - right, glassH, recess}, shell);
  const float padW = left + s.x * 0.5f, padX = -s.x * 0.5f + padW * 0.5f;
  Panel(m, "PadColumn", {padX, glassY, frameZ}, {padW, glassH, recess}, Rgb(0.2f, 0.2f, 0.23f));
  Panel(m, "Plinth", {0.0f, 0.05f, 0.005f}, {s.x + 0.01f, 0.1f, s.z}, Rgb(0.15f, 0.15f, 0.17f));
  Panel(m, "Header", {0.0f, s.y - 0.13f, front + 0.005f}, {s.x - 0.06f, 0.2f, 0.01f}, Rgb(1.0f, 0.95f, 0.75f));
  eng::GameObject* sign = AddPoint(m, "HeaderText", {0.0f, s.y - 0.13f, front + 0.012f});
  auto* text = sign->AddComponent<eng::WorldText>();
  text->text = "COLD DRINKS";
  text->color = Rgb(0.7f, 0.08f, 0.1f);
  text->height = 0.1f;
  Panel(m, "Inside", {glassX, glassY, front - recess + 0.005f}, {glassW, glassH, 0.01f}, Rgb(0.12f, 0.13f, 0.16f));
  const eng::Color goods[] = {Rgb(0.9f, 0.15f, 0.1f), Rgb(0.2f, 0.5f, 0.9f), Rgb(0.95f, 0.8f, 0.15f),
                              Rgb(0.25f, 0.75f, 0.3f), Rgb(0.95f, 0.5f, 0.1f)};
  for (int row = 0; row < 4; ++row) {
    const float y = bottom + 0.12f + float(row) * 0.3f;
    Panel(m, ("Rack" + std::to_string(row)).c_str(), {glassX, y - 0.01f, frameZ}, {glassW, 0.02f, recess - 0.02f},
          Rgb(0.7f, 0.72f, 0.75f));
    for (int i = 0; i < 5; ++i) {
      const eng::Color c = goods[(row * 2 + i) % 5];
      const glm::vec3 at{left + 0.07f + float(i) * 0.105f, y + 0.07f, frameZ};
      eng::GameObject* item = AddPoint(m, "Good" + std::to_string(row) + std::to_string(i), at);
      if (row % 2 == 0)
        item->AddComponent<eng::MeshRenderer>(eng::Primitive::Cylinder, c, glm::vec3(0.066f, 0.12f, 0.066f));
      else
        item->AddComponent<eng::MeshRenderer>(eng::Primitive::Box, c, glm::vec3(0.08f, 0.14f, 0.03f));
    }
  }
  Panel(m, "Glass", {glassX, glassY, front - 0.005f}, {glassW, glassH, 0.01f}, eng::Color{0.7f, 0.85f, 0.95f, 0.2f})
      ->GetComponent<eng::MeshRenderer>()
      ->castShadows = false;
  // The keypad on its column: a display, twelve keys, the coin slot; the pick-up flap below.
  Panel(m, "Display", {padX, glassY + 0.45f, front + 0.003f}, {0.16f, 0.07f, 0.005f}, Rgb(0.3f, 0.95f, 0.5f));
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 3; ++c)
      Panel(m, ("Key" + std::to_string(r * 3 + c)).c_str(),
            {padX - 0.05f + float(c) * 0.05f, glassY + 0.3f - float(r) * 0.055f, front + 0.005f},
            {0.038f, 0.038f, 0.01f}, Rgb(0.85f, 0.86f, 0.88f));
  Panel(m, "CoinSlot", {padX, glassY + 0.02f, front + 0.005f}, {0.022f, 0.08f, 0.01f}, Rgb(0.05f, 0.05f, 0.05f));
  Panel(m, "Flap", {glassX, 0.2f, front + 0.01f}, {glassW, 0.14f, 0.02f}, Rgb(0.08f, 0.08f, 0.1f));
}

}  // namespace

void BuildVendingMachineTemplate() {
  eng::Engine& e = eng::E();
  if (e.FindTemplate(kName)) return;  // this engine has it, or a test's stand-in
  eng::GameObject* machine = e.CreateTemplate(kName);
  machine->SetLayer(VendingMachineData::kLayer);
  auto* collider = machine->AddComponent<eng::BoxCollider>();
  collider->SetSize(kSize);
  collider->SetCenter({0.0f, kSize.y * 0.5f, 0.0f});
  auto* data = machine->AddComponent<VendingMachineData>();
  data->HourRate = Data().tuning.vending.HourRate;
  data->ProfitRate = Data().tuning.vending.ProfitRate;
  Body(machine);
  eng::GameObject* stand = AddPoint(machine, "VendingArrive", {0.0f, 0.0f, kSize.z * 0.5f + 0.45f});
  stand->SetLocalEulerAngles({0.0f, 180.0f, 0.0f});  // facing the glass
  data->VendingArrive = stand->self();
  const glm::vec3 spots[] = {{-1.0f, 0.0f, kSize.z * 0.5f + 0.6f},
                             {1.0f, 0.0f, kSize.z * 0.5f + 0.6f},
                             {0.0f, 0.0f, kSize.z * 0.5f + 1.4f}};
  for (int i = 0; i < 3; ++i) data->sideArrive.push_back(AddPoint(machine, "SideArrive" + std::to_string(i), spots[i])->self());
  data->myType = BuildPlacementGhost(kName, kSize, machine)->self();
}

}  // namespace content
