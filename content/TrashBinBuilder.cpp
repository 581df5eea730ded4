// The trash bin by the left wall: a bin with two lids that open while the player stands close
// (`TrashEnter` on a wide trigger volume), and over its top the disposal zone (`BoxDestroyer`) in
// which a lying stock box is shrunk away and forgotten.
#include "content/Geometry.h"
#include "content/ShopScene.h"
#include "engine/anim/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "stock/BoxDestroyer.h"
#include "stock/TrashEnter.h"

namespace content {

namespace {

const glm::vec3 kBinSize{0.7f, 0.8f, 0.7f};

// A lid hinged at its outer edge; its animator turns it open and shut.
eng::Animator* AddLid(eng::GameObject* bin, const std::string& name, float side, const char* open,
                      const char* close) {
  eng::GameObject* hinge = AddPoint(bin, name, {side * kBinSize.x * 0.5f, kBinSize.y + 0.02f, 0.0f});
  AddBox(hinge, "Lid", {-side * kBinSize.x * 0.25f, 0.0f, 0.0f}, {kBinSize.x * 0.5f, 0.04f, kBinSize.z},
         Rgb(0.2f, 0.45f, 0.3f), false);
  auto* a = hinge->AddComponent<eng::Animator>();
  auto turn = [side](float from, float to) {
    return [side, from, to](eng::GameObject& obj, float t) {
      obj.SetLocalEulerAngles({0.0f, 0.0f, side * (from + (to - from) * std::min(t, 1.0f))});
    };
  };
  a->AddState("Closed", 1.0f, false).pose = turn(0.0f, 0.0f);
  a->AddState(open, 0.35f, false).pose = turn(0.0f, 100.0f);
  a->AddState(close, 0.35f, false).pose = turn(100.0f, 0.0f);
  return a;
}

}  // namespace

void BuildTrashBin(ShopScene& s) {
  eng::GameObject* bin = AddPoint(s.root, "TrashBin", {-5.3f, 0.0f, 0.8f});
  // A surface a box may be dropped on (layer 14), so the drop ghost offers the drop onto it.
  AddBox(bin, "BinBody", {0.0f, kBinSize.y * 0.5f, 0.0f}, kBinSize, Rgb(0.15f, 0.35f, 0.22f))->SetLayer(14);

  eng::GameObject* area = AddPoint(bin, "TrashArea", {0.0f, 1.0f, 0.0f});
  auto* areaVolume = area->AddComponent<eng::BoxCollider>();
  areaVolume->SetSize({2.6f, 2.0f, 2.6f});
  areaVolume->SetTrigger(true);
  auto* trash = area->AddComponent<TrashEnter>();
  trash->lid01 = AddLid(bin, "Lid01", -1.0f, "OpenLid", "CloseLid01");
  trash->lid02 = AddLid(bin, "Lid02", 1.0f, "OpenLid02", "CloseLid02");

  // Over the top of the bin, up to a box's height: a box lying on the bin is inside.
  eng::GameObject* zone = AddPoint(bin, "BoxDisposal", {0.0f, kBinSize.y + 0.3f, 0.0f});
  auto* zoneVolume = zone->AddComponent<eng::BoxCollider>();
  zoneVolume->SetSize({kBinSize.x + 0.2f, 0.6f, kBinSize.z + 0.2f});
  zoneVolume->SetTrigger(true);
  zone->AddComponent<BoxDestroyer>();
}

}  // namespace content
