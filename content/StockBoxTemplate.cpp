// The stock box: a cardboard carton on the stock-box layer with a rigid body, its highlight, the
// "Open" and "Close" clips, the landing watcher (off until a drop) and twelve slots in a 4 x 3
// grid on top, so that a full order line of 12 units fits. Each slot's first child is its lift
// point; the item model the fill places becomes its second child. Also the big dust puff.
#include <algorithm>

#include "content/Geometry.h"
#include "content/Templates.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Enclosure.h"
#include "engine/render/MeshRenderer.h"
#include "engine/services/HighlightEffect.h"
#include "shop_state/AutoDestroy.h"
#include "stock/BoxDataHolder.h"
#include "stock/ObjectDrop.h"
#include "stock/SlotListener.h"

namespace content {

namespace {

const glm::vec3 kBoxSize{0.6f, 0.35f, 0.45f};
constexpr int kColumns = 4;
constexpr int kRows = 3;

// The two top flaps along the long sides swing open and shut with the clips; carried, the box
// lies across the view, so open flaps lean out to the left and right, not into the eyes.
void AddFlaps(eng::GameObject* box, eng::ClipPlayer* clips) {
  const eng::Color flap = Rgb(0.66f, 0.5f, 0.32f);
  const float w = kBoxSize.z * 0.5f;
  eng::GameObject* front = AddPoint(box, "FlapFront", {0.0f, kBoxSize.y * 0.5f, w});
  AddBox(front, "Flap", {0.0f, 0.0f, -w * 0.5f}, {kBoxSize.x, 0.01f, w}, flap, false);
  eng::GameObject* back = AddPoint(box, "FlapBack", {0.0f, kBoxSize.y * 0.5f, -w});
  AddBox(back, "Flap", {0.0f, 0.0f, w * 0.5f}, {kBoxSize.x, 0.01f, w}, flap, false);
  auto swing = [](float from, float to) {
    return [from, to](eng::GameObject& obj, float t) {
      const float a = from + (to - from) * std::min(t, 1.0f);
      if (eng::GameObject* f = obj.FindChild("FlapFront")) f->SetLocalEulerAngles({-a, 0.0f, 0.0f});
      if (eng::GameObject* b = obj.FindChild("FlapBack")) b->SetLocalEulerAngles({a, 0.0f, 0.0f});
    };
  };
  clips->AddClip("Open", 0.4f).pose = swing(0.0f, 120.0f);
  clips->AddClip("Close", 0.4f).pose = swing(120.0f, 0.0f);
}

// Open at the top, so the goods show when the flaps are open; the collider is the whole box.
void AddWalls(eng::GameObject* box) {
  const eng::Color card = Rgb(0.76f, 0.58f, 0.38f);
  const glm::vec3 h = kBoxSize * 0.5f;
  constexpr float t = 0.01f;
  AddBox(box, "Bottom", {0.0f, -h.y + t * 0.5f, 0.0f}, {kBoxSize.x, t, kBoxSize.z}, card, false);
  AddBox(box, "SideFront", {0.0f, 0.0f, h.z - t * 0.5f}, {kBoxSize.x, kBoxSize.y, t}, card, false);
  AddBox(box, "SideBack", {0.0f, 0.0f, -h.z + t * 0.5f}, {kBoxSize.x, kBoxSize.y, t}, card, false);
  AddBox(box, "SideLeft", {-h.x + t * 0.5f, 0.0f, 0.0f}, {t, kBoxSize.y, kBoxSize.z}, card, false);
  AddBox(box, "SideRight", {h.x - t * 0.5f, 0.0f, 0.0f}, {t, kBoxSize.y, kBoxSize.z}, card, false);
}

void BuildStockBoxTemplate() {
  eng::Engine& e = eng::E();
  eng::GameObject* box = e.CreateTemplate("StockBox");
  box->SetLayer(BoxDataHolder::kLayer);
  AddWalls(box);
  box->AddComponent<eng::BoxCollider>()->SetSize(kBoxSize);
  box->AddComponent<eng::Rigidbody>()->SetMass(2.0f);
  box->AddComponent<eng::HighlightEffect>();
  auto* clips = box->AddComponent<eng::ClipPlayer>();
  auto* holder = box->AddComponent<BoxDataHolder>();
  holder->goodsTop = kBoxSize.y * 0.5f - 0.015f;  // the goods show over the near wall of the carried box
  holder->cellSize = 0.125f;
  box->AddComponent<ObjectDrop>()->SetEnabled(false);
  for (int r = 0; r < kRows; ++r)
    for (int c = 0; c < kColumns; ++c) {
      const glm::vec3 at{(float(c) - 1.5f) * 0.14f, -kBoxSize.y * 0.5f + 0.015f, (float(r) - 1.0f) * 0.13f};
      eng::GameObject* slot = AddPoint(box, "Slot" + std::to_string(r * kColumns + c), at);
      AddPoint(slot, "LiftPoint", {0.0f, 0.45f, 0.0f});
      slot->AddComponent<SlotListener>();
      holder->Slots.push_back(slot->self());
    }
  AddFlaps(box, clips);
  // Shut, the box hides its goods: they are not drawn.
  auto* shut = box->AddComponent<eng::Enclosure>();
  shut->lids = {box->FindChild("FlapFront")->self(), box->FindChild("FlapBack")->self()};
  shut->contents = holder->Slots;
}

// A grey puff that clears itself away.
void BuildDustTemplate() {
  eng::GameObject* dust = eng::E().CreateTemplate("DustBig");
  dust->AddComponent<eng::MeshRenderer>(eng::Primitive::Sphere, eng::Color{0.8f, 0.78f, 0.74f, 0.35f},
                                        glm::vec3(0.7f, 0.25f, 0.7f));
  dust->AddComponent<AutoDestroy>();
}

}  // namespace

void BuildStockTemplates() {
  // A test may have put its own stand-in in place.
  if (!eng::E().FindTemplate("StockBox")) BuildStockBoxTemplate();
  if (!eng::E().FindTemplate("DustBig")) BuildDustTemplate();
}

}  // namespace content
