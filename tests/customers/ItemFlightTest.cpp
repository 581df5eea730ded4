// The stocking flight of an item model: up to its box slot's lift point, down onto the shelf slot
// in GlobalVariables::shelfParent, then it grows to full size. itemLerp holds from "MoveTo" to
// the landing, and a model that dies in the air does not leave it set.
#include <gtest/gtest.h>

#include "content/harness/Harness.h"
#include "customers/AnimateObject.h"
#include "engine/audio/AudioSystem.h"
#include "shop_state/GlobalVariables.h"

namespace {

struct Flight {
  eng::GameObject* boxSlot;
  eng::GameObject* item;
  eng::GameObject* shelfSlot;
};

// A box slot (its lift point first, the item second at box scale) and a shelf slot elsewhere.
Flight MakeFlight() {
  eng::Engine& e = eng::E();
  Flight f;
  f.boxSlot = e.CreateObject("BoxSlot");
  f.boxSlot->SetPosition({1.0f, 0.5f, -2.0f});
  e.CreateObject("LiftPoint", f.boxSlot)->SetLocalPosition({0.0f, 0.45f, 0.0f});
  f.item = e.Instantiate(e.FindTemplate("Item Cola"), f.boxSlot);
  f.item->SetLocalScale(glm::vec3(0.4f));
  f.shelfSlot = e.CreateObject("ShelfSlot");
  f.shelfSlot->SetPosition({-1.0f, 0.3f, -3.0f});
  f.shelfSlot->SetEulerAngles({0.0f, 90.0f, 0.0f});
  GlobalVariables::GlobalVariablesG->shelfParent = f.shelfSlot;
  return f;
}

size_t Landings(const Harness& h) {
  size_t n = 0;
  for (int c : h.SoundClips()) n += c == 2 || c == 3;
  return n;
}

// The shop, quiet, with one flight set up and the landing sounds counted from here.
class ItemFlight : public ::testing::Test {
 protected:
  void SetUp() override { Begin(); }
  void Begin() {
    ASSERT_TRUE(h.Start()) << h.error;
    eng::E().log.echo = false;
    g = GlobalVariables::GlobalVariablesG.get();
    f = MakeFlight();
    h.Frames(1);
    landedBefore = Landings(h);
  }
  Harness h{ReturningPlayer()};
  GlobalVariables* g = nullptr;
  Flight f{};
  size_t landedBefore = 0;
};

}  // namespace

TEST_F(ItemFlight, RisesDropsLandsOnTheSlotAndGrows) {
  ASSERT_TRUE(f.item->SendMessage("MoveTo"));
  EXPECT_TRUE(g->itemLerp) << "set before the message returns";
  const double start = eng::E().time.time;
  float highest = f.item->position().y;
  while (g->itemLerp && eng::E().time.time - start < 2.0) {
    h.Frames(1);
    highest = std::max(highest, f.item->position().y);
  }
  EXPECT_NEAR(eng::E().time.time - start, 0.6, 2.5 / 60.0) << "0.2 s up, 0.4 s down";
  EXPECT_NEAR(highest, 0.95f, 1e-3f) << "it reached the lift point";
  EXPECT_EQ(f.item->parent(), f.shelfSlot->self());
  EXPECT_LT(glm::length(f.item->position() - f.shelfSlot->position()), 1e-4f);
  EXPECT_LT(glm::length(glm::vec3(glm::eulerAngles(f.item->localRotation))), 1e-4f);
  EXPECT_EQ(Landings(h) - landedBefore, 1u);
  EXPECT_TRUE(h.log().Contains("Tween completed!", eng::LogLevel::Info));
  EXPECT_EQ(h.Objects("Dust").size(), 1u);
  ASSERT_EQ(f.shelfSlot->childCount(), 2u) << "the item and its dust";
  EXPECT_LT(f.item->localScale.x, 0.99f) << "still growing";
  h.Wait(0.45f);
  EXPECT_EQ(f.item->localScale, glm::vec3(1.0f));
}

// Erased or torn down in the air, the model takes its flag with it, and nothing calls back.
TEST_F(ItemFlight, AModelDestroyedInTheAirClearsTheFlag) {
  for (float at : {0.1f, 0.3f}) {  // rising, falling
    SCOPED_TRACE(at);
    if (at > 0.2f) Begin();  // a fresh shop for the second case
    f.item->SendMessage("MoveTo");
    h.Wait(at);
    ASSERT_TRUE(g->itemLerp);
    eng::E().Destroy(f.item);
    h.Frames(1);
    EXPECT_FALSE(g->itemLerp);
    h.Wait(1.0f);
    EXPECT_EQ(Landings(h), landedBefore);
    EXPECT_FALSE(h.log().Contains("Tween completed!", eng::LogLevel::Info));
  }
}

// A model that has landed leaves the flag alone when it goes later: another item may be flying.
TEST_F(ItemFlight, ALandedModelLeavesTheNextFlightsFlag) {
  Flight first = f;
  first.item->SendMessage("MoveTo");
  h.Wait(0.7f);
  ASSERT_FALSE(g->itemLerp);
  Flight second = MakeFlight();
  second.item->SendMessage("MoveTo");
  eng::E().Destroy(first.item);
  h.Frames(1);
  EXPECT_TRUE(g->itemLerp);
}
