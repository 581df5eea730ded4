#pragma once
// The real shop scene with aimable stand-ins: one fake component serves every kind, so the
// look-ray's dispatch is tested layer by layer before (and apart from) the owners' classes.
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "content/harness/Harness.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Button.h"
#include "player/InventoryHandler.h"
#include "player/Raycasting.h"
#include "shop_state/GlobalVariables.h"
#include "shop_state/ShopVariable.h"

namespace lookray {

// What a button did to the object it was bound to.
struct Fake : eng::Behaviour<Fake> {
  int uses = 0, destroys = 0, drops = 0;
  bool dropping = false;
  std::string item;
  eng::ObjRef fillPrompt, erasePrompt;
  std::function<void()> onUse, onDrop;
};

inline void RegisterFakeKinds() {
  for (int layer = 0; layer < 32; ++layer) {
    AimKind k = AimKind::Of<Fake>();
    k.use = [](eng::Component& c) {
      auto& f = static_cast<Fake&>(c);
      ++f.uses;
      if (f.onUse) f.onUse();
    };
    k.destroy = [](eng::Component& c) { ++static_cast<Fake&>(c).destroys; };
    k.drop = [](eng::Component& c) {
      auto& f = static_cast<Fake&>(c);
      ++f.drops;
      if (f.onDrop) f.onDrop();
    };
    k.dropping = [](const eng::Component& c) { return static_cast<const Fake&>(c).dropping; };
    k.itemId = [](const eng::Component& c) { return static_cast<const Fake&>(c).item; };
    k.fillPrompt = [](const eng::Component& c) { return static_cast<const Fake&>(c).fillPrompt.get(); };
    k.erasePrompt = [](const eng::Component& c) { return static_cast<const Fake&>(c).erasePrompt.get(); };
    Raycasting::kinds[size_t(layer)] = k;
  }
}

class LookRay : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(h.Start()) << h.error;
    eng::E().log.echo = false;
    RegisterFakeKinds();
    g = GlobalVariables::GlobalVariablesG.get();
    shop = ShopVariable::ShopGlobal.get();
    ray = h.Player()->GetComponent<Raycasting>();
    ASSERT_TRUE(g && shop && ray);
  }
  void TearDown() override { Raycasting::kinds = {}; }

  // A 0.6 m cube on a layer, at eye height `ahead` metres in front of the player's start.
  Fake* Target(const std::string& name, int layer, glm::vec3 pos, bool withFake = true) {
    eng::GameObject* o = eng::E().CreateObject(name);
    o->SetLayer(layer);
    o->SetPosition(pos);
    o->AddComponent<eng::BoxCollider>()->SetSize(glm::vec3(0.6f));
    Fake* f = withFake ? o->AddComponent<Fake>() : nullptr;
    if (f && layer == Raycasting::kShelfBar) {
      eng::GameObject* fp = eng::E().CreateObject(name + "FillPrompt", o);
      eng::GameObject* ep = eng::E().CreateObject(name + "ErasePrompt", o);
      fp->SetActive(false);
      ep->SetActive(false);
      f->fillPrompt = fp;
      f->erasePrompt = ep;
    }
    return f;
  }
  glm::vec3 Ahead(float metres, float side = 0.0f) const {
    const glm::vec3 eye = h.PlayerCamera()->position();
    return {eye.x + side, eye.y, eye.z - metres};  // the player starts facing -z
  }
  void AimAt(const std::string& name) {
    ASSERT_TRUE(h.Aim(name)) << h.error;
    h.Frames(1);
  }
  // Straight up: nothing within reach (the shop has no ceiling).
  void AimAtNothing() {
    eng::GameObject* sky = eng::E().Find("Sky");
    if (!sky) sky = eng::E().CreateObject("Sky");
    sky->SetPosition(h.PlayerCamera()->position() + glm::vec3(0.0f, 20.0f, -1.0f));
    AimAt("Sky");
  }
  std::set<std::string> Shown() {
    std::set<std::string> out;
    const nlohmann::json state = h.State();
    for (const auto& n : state["contextButtons"]) out.insert(n.get<std::string>());
    return out;
  }
  size_t Listeners(const eng::Ref<eng::Button>& b) const { return b->onClick.ListenerCount(); }
  void Hold(const std::string& tool) {
    InventoryHandler::ClearHand();
    if (tool.empty()) return;
    InventoryHandler::currentInventoryItem = tool;
    InventoryHandler::holdingSomething = true;
  }

  Harness h{ReturningPlayer()};
  GlobalVariables* g = nullptr;
  ShopVariable* shop = nullptr;
  Raycasting* ray = nullptr;
};

}  // namespace lookray
