// The side cashier "SideCashier": a small shop counter (layer 18) with a till, a scanner and a
// bagging area, and its employee standing behind it, front along +Z. The customer pays standing
// at "ArrivePoint" in front of the counter and queues at the "WaitPoint"s behind that; its basket
// goes on "BasketSpot", the scanned items on the eleven "BagSpot"s (a customer buys at most
// eleven). The employee's animator has "Idle" and "Scan" (the right arm reaches over the
// scanner); "Hand" at the end of that arm holds the item being scanned.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "content/Geometry.h"
#include "content/Templates.h"
#include "customers/Occupy.h"
#include "customers/SideCashier.h"
#include "customers/SideCashierDeducter.h"
#include "customers/SideCashierNPC.h"
#include "engine/anim/Animator.h"
#include "engine/core/EulerAngles.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "player/Raycasting.h"

namespace content {

namespace {

// The counter with the employee's room behind it; the ghost is this size.
constexpr glm::vec3 kFootprint{1.6f, 1.9f, 1.2f};
constexpr float kCounterHeight = 0.92f;
constexpr float kScanSeconds = 0.5f;

const eng::Color kWood = Rgb(0.55f, 0.36f, 0.22f);
const eng::Color kTop = Rgb(0.86f, 0.84f, 0.8f);
const eng::Color kDark = Rgb(0.16f, 0.17f, 0.2f);
const eng::Color kUniform = Rgb(0.1f, 0.55f, 0.45f);
const eng::Color kSkin = Rgb(0.88f, 0.7f, 0.56f);

eng::GameObject* Visual(eng::GameObject* parent, const char* name, glm::vec3 pos, glm::vec3 size, eng::Color c,
                      eng::Primitive shape = eng::Primitive::Box) {
  eng::GameObject* g = AddPoint(parent, name, pos);
  g->AddComponent<eng::MeshRenderer>(shape, c, size);
  return g;
}

void BuildCounter(eng::GameObject* root) {
  Visual(root, "Counter", {0.0f, 0.44f, 0.3f}, {1.6f, 0.88f, 0.6f}, kWood);
  Visual(root, "CounterTop", {0.0f, kCounterHeight - 0.02f, 0.3f}, {1.66f, 0.04f, 0.66f}, kTop);
  Visual(root, "Kick", {0.0f, 0.05f, 0.61f}, {1.6f, 0.1f, 0.02f}, kDark);
  Visual(root, "Scanner", {0.1f, kCounterHeight + 0.01f, 0.3f}, {0.3f, 0.02f, 0.3f}, kDark);
  Visual(root, "ScannerGlass", {0.1f, kCounterHeight + 0.025f, 0.3f}, {0.2f, 0.01f, 0.2f}, Rgb(0.4f, 0.8f, 0.5f));
  Visual(root, "Till", {0.55f, kCounterHeight + 0.08f, 0.12f}, {0.35f, 0.16f, 0.25f}, kDark);
  eng::GameObject* screen = Visual(root, "TillScreen", {0.55f, kCounterHeight + 0.3f, 0.1f}, {0.3f, 0.2f, 0.03f},
                                 Rgb(0.25f, 0.55f, 0.85f));
  screen->SetLocalEulerAngles({-15.0f, 180.0f, 0.0f});
  Visual(root, "Sign", {0.0f, 1.75f, -0.55f}, {0.9f, 0.22f, 0.04f}, Rgb(0.95f, 0.75f, 0.15f));
  Visual(root, "SignPole", {0.0f, 0.85f, -0.56f}, {0.04f, 1.7f, 0.04f}, kDark);
}

// The employee's pose: "Scan" swings the right arm over the scanner and back; "Idle" breathes.
void Pose(eng::GameObject& obj, float t, bool scan) {
  eng::GameObject* arm = obj.FindInChildren("ArmR");
  eng::GameObject* head = obj.FindInChildren("Head");
  const float reach = scan ? std::sin(std::clamp(t, 0.0f, 1.0f) * std::numbers::pi_v<float>) : 0.0f;
  if (arm) arm->SetLocalRotation(eng::QuatFromEuler({-75.0f * reach, 0.0f, -6.0f}));
  if (head) head->SetLocalRotation(eng::QuatFromEuler({scan ? 25.0f * reach : 3.0f * std::sin(t * 6.283f), 0.0f, 0.0f}));
}

SideCashierNPC* BuildEmployee(eng::GameObject* root) {
  eng::GameObject* e = AddPoint(root, "Employee", {0.0f, 0.0f, -0.3f});
  Visual(e, "LegL", {-0.1f, 0.45f, 0.0f}, {0.15f, 0.9f, 0.15f}, kDark, eng::Primitive::Capsule);
  Visual(e, "LegR", {0.1f, 0.45f, 0.0f}, {0.15f, 0.9f, 0.15f}, kDark, eng::Primitive::Capsule);
  Visual(e, "Torso", {0.0f, 1.2f, 0.0f}, {0.42f, 0.58f, 0.24f}, kUniform);
  Visual(e, "Apron", {0.0f, 1.08f, 0.125f}, {0.34f, 0.4f, 0.01f}, Rgb(0.95f, 0.95f, 0.92f));
  eng::GameObject* head = AddPoint(e, "Head", {0.0f, 1.5f, 0.0f});
  Visual(head, "Face", {0.0f, 0.16f, 0.0f}, {0.22f, 0.26f, 0.23f}, kSkin, eng::Primitive::Sphere);
  Visual(head, "Cap", {0.0f, 0.28f, 0.0f}, {0.24f, 0.1f, 0.25f}, kUniform, eng::Primitive::Sphere);
  Visual(head, "Visor", {0.0f, 0.26f, 0.13f}, {0.2f, 0.02f, 0.1f}, kUniform);
  Visual(head, "EyeL", {-0.045f, 0.19f, 0.11f}, {0.03f, 0.025f, 0.01f}, kDark);
  Visual(head, "EyeR", {0.045f, 0.19f, 0.11f}, {0.03f, 0.025f, 0.01f}, kDark);
  eng::GameObject* armL = AddPoint(e, "ArmL", {-0.26f, 1.45f, 0.0f});
  armL->SetLocalEulerAngles({-20.0f, 0.0f, 6.0f});
  Visual(armL, "Limb", {0.0f, -0.3f, 0.0f}, {0.11f, 0.6f, 0.11f}, kUniform, eng::Primitive::Capsule);
  eng::GameObject* armR = AddPoint(e, "ArmR", {0.26f, 1.45f, 0.0f});
  Visual(armR, "Limb", {0.0f, -0.3f, 0.0f}, {0.11f, 0.6f, 0.11f}, kUniform, eng::Primitive::Capsule);
  Visual(armR, "Palm", {0.0f, -0.62f, 0.0f}, glm::vec3(0.1f), kSkin, eng::Primitive::Sphere);
  eng::GameObject* hand = AddPoint(armR, "Hand", {0.0f, -0.66f, 0.05f});

  auto* anim = e->AddComponent<eng::Animator>();
  anim->AddState("Idle", 3.0f, true).pose = [](eng::GameObject& obj, float t) { Pose(obj, t, false); };
  anim->AddState("Scan", kScanSeconds, false).pose = [](eng::GameObject& obj, float t) { Pose(obj, t, true); };
  auto* npc = e->AddComponent<SideCashierNPC>();
  npc->handParent = hand->self();
  return npc;
}

eng::GameObject* BuildStation() {
  eng::GameObject* root = eng::E().CreateTemplate("SideCashier");
  root->SetLayer(Raycasting::kSideCashier);
  auto* body = root->AddComponent<eng::BoxCollider>();
  body->SetSize({kFootprint.x, 1.0f, kFootprint.z});
  body->SetCenter({0.0f, 0.5f, 0.0f});
  auto* station = root->AddComponent<SideCashier>();
  root->AddComponent<SideCashierDeducter>();
  BuildCounter(root);
  SideCashierNPC* employee = BuildEmployee(root);
  employee->sideCashierMain = station->ref();
  for (int i = 0; i < 11; ++i) {  // 4 x 3 on the counter's left, one place left free
    const glm::vec3 at{-0.72f + 0.16f * float(i % 4), kCounterHeight, 0.12f + 0.16f * float(i / 4)};
    eng::GameObject* spot = AddPoint(root, "BagSpot" + std::to_string(i), at);
    spot->AddComponent<Occupy>();
    station->ItemEmployeeSlot.push_back(spot->self());
  }
  station->CustomerBasketParent = AddPoint(root, "BasketSpot", {0.45f, kCounterHeight + 0.18f, 0.45f})->self();
  eng::GameObject* pay = AddPoint(root, "ArrivePoint", {0.0f, 0.0f, 1.05f});
  pay->SetLocalEulerAngles({0.0f, 180.0f, 0.0f});  // facing the counter
  station->arriveWaypoint = pay->self();
  for (int i = 0; i < 3; ++i)
    station->WaitPoints.push_back(
        AddPoint(root, "WaitPoint" + std::to_string(i), {-0.7f + 0.7f * float(i), 0.0f, 2.1f})->self());
  return root;
}

}  // namespace

void BuildSideCashierTemplate() {
  eng::Engine& e = eng::E();
  if (e.FindTemplate("SideCashier")) return;  // a test may have put its own stand-in in place
  eng::GameObject* station = BuildStation();
  station->GetComponent<SideCashier>()->myType = BuildPlacementGhost("SideCashier", kFootprint, station)->self();
}

}  // namespace content
