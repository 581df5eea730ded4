// The look-ray with a real stock box, as a player meets it: aim, pick up, look away, drop on
// the aimed floor, and pick the landed box up again while still looking at it.
#include <set>

#include <gtest/gtest.h>

#include "content/harness/Harness.h"
#include "engine/core/Guid.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "player/Raycasting.h"
#include "player/SetTextData.h"
#include "shop_state/GlobalVariables.h"
#include "stock/BoxDataHolder.h"

namespace {

// Plays one whole carry through the started game: a box is delivered, picked up, carried past a
// view with nothing to hit, dropped on a floor spot and picked up again. The fixture finds targets
// by object name and presses buttons by name. Results come back through the harness state and the
// shared GlobalVariables, whose flags one step leaves for the next, so the steps only work in this
// order.
class LookRayStockBox : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(h.Start()) << h.error;
    eng::E().log.echo = false;
    g = GlobalVariables::GlobalVariablesG.get();
    // Neither marker is given a collider: they only give AimAt a direction, Sky into empty air and
    // FloorSpot at the floor behind it.
    eng::E().CreateObject("Sky")->SetPosition(h.PlayerCamera()->position() + glm::vec3(0.0f, 20.0f, -1.0f));
    eng::E().CreateObject("FloorSpot")->SetPosition({0.0f, 0.0f, 1.2f});
  }
  // A delivered box, as the spawner makes it.
  BoxDataHolder* Deliver(const std::string& item, glm::vec3 at) {
    eng::GameObject* tmpl = eng::E().FindTemplate("StockBox");
    auto* t = tmpl->GetComponent<BoxDataHolder>();
    // The fields go on the template before Instantiate, so the new box starts with them. They stay
    // there until the next call overwrites them.
    t->instiatedItem = true;
    t->UniqueID = eng::NewGuid();
    t->secretItemId = item;
    t->secretAmount = 4;
    return eng::E().Instantiate(tmpl, at, tmpl->localRotation)->GetComponent<BoxDataHolder>();
  }
  std::set<std::string> Shown() {
    std::set<std::string> out;
    // The JSON needs a name: the range-for would not keep a temporary alive behind the subscript.
    const nlohmann::json state = h.State();
    for (const auto& n : state["contextButtons"]) out.insert(n.get<std::string>());
    return out;
  }
  void AimAt(const std::string& name) {
    ASSERT_TRUE(h.Aim(name)) << h.error;
    h.Frames(2);
  }
  Harness h{ReturningPlayer()};
  GlobalVariables* g = nullptr;
};

TEST_F(LookRayStockBox, CarryLookAwayDropAndPickTheLandedBoxUpAgain) {
  BoxDataHolder* box = Deliver("Cola", {0.0f, 0.2f, 1.0f});
  // A name of its own lets AimAt find this very box, before the carry and after it.
  box->gameObject()->name = "ColaCarton";
  h.Wait(1.0f);
  AimAt("ColaCarton");
  ASSERT_EQ(Shown(), (std::set<std::string>{"pickUp", "dataObject"}));
  EXPECT_EQ(g->dataObject->GetComponent<SetTextData>()->ItemName->text, "Cola");
  ASSERT_TRUE(h.Press("pickupButton")) << h.error;
  ASSERT_TRUE(g->holdingBox);

  AimAt("Sky");  // frames without a hit while carrying
  EXPECT_EQ(Shown(), std::set<std::string>{"drop"});
  EXPECT_FALSE(g->dropButton->interactable) << "no ghost spot to drop on";

  AimAt("FloorSpot");
  h.Wait(0.2f);
  ASSERT_TRUE(g->dropButton->interactable);
  ASSERT_TRUE(h.Press("dropButton")) << h.error;
  // Stops at the first frame in which the box has left the hand. The cap of 300 frames turns a
  // drop that never ends into a failed assertion instead of a hang.
  for (int i = 0; i < 300 && g->holdingBox; ++i) h.Frames(1);
  ASSERT_FALSE(g->holdingBox) << "the box has landed";
  EXPECT_LT(glm::distance(glm::vec2(box->gameObject()->position().x, box->gameObject()->position().z),
                          glm::vec2(0.0f, 1.2f)),
            0.5f);

  AimAt("ColaCarton");
  ASSERT_EQ(Shown(), (std::set<std::string>{"pickUp", "dataObject"}));
  ASSERT_TRUE(h.Press("pickupButton")) << h.error;
  EXPECT_TRUE(g->holdingBox) << "the pick-up button acts on the landed box";
  // Comparing pointers shows that the landed box is the same component, not a copy made by the
  // drop.
  EXPECT_EQ(g->GlobalBoxData.get(), box);
}

}  // namespace
