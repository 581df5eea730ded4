// The hand tools through the HUD's tool buttons: one tool at a time, unknown names, the empty
// hand, the collider events each raises, and a new day's empty hand.
#include <gtest/gtest.h>

#include <algorithm>

#include "content/harness/Harness.h"
#include "engine/anim/Animator.h"
#include "player/InventoryHandler.h"
#include "shop_state/GlobalVariables.h"

namespace {

// Presses the real tool buttons, or calls the inventory handler directly, and reads back the
// static hand state, the eraser's active flag and two event counters. The counters start after the
// shop is up, so events raised during start do not count. Each test begins with an empty hand and
// both counters at zero, and the expected numbers are running totals within that test.
class HandTools : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(h.Start()) << h.error;
    eng::E().log.echo = false;
    Listen();
    inv = GlobalVariables::GlobalVariablesG->inventoryHandler.get();
    ASSERT_NE(inv, nullptr);
    // The eraser is inactive while the hand is empty, so the lookup passes true to find inactive
    // objects as well.
    eraser = eng::E().Find("Eraser", true);
    ASSERT_NE(eraser, nullptr);
  }
  void Listen() {
    GlobalVariables::OnActivateColliders.Add(nullptr, [this] { ++activate; });
    GlobalVariables::OnDeactivateColliders.Add(nullptr, [this] { ++deactivate; });
  }
  Harness h{ReturningPlayer()};
  InventoryHandler* inv = nullptr;
  eng::GameObject* eraser = nullptr;
  int activate = 0, deactivate = 0;
};

TEST_F(HandTools, TheToolButtonsTakeTheEraserAndEmptyTheHand) {
  EXPECT_FALSE(eraser->activeSelf());
  ASSERT_TRUE(h.Press("EraserButton")) << h.error;
  EXPECT_TRUE(eraser->activeSelf());
  EXPECT_EQ(InventoryHandler::currentInventoryItem, "Eraser");
  ASSERT_TRUE(InventoryHandler::inventoryClass);
  EXPECT_EQ(InventoryHandler::inventoryClass->ActionClip, "Erase");
  EXPECT_TRUE(InventoryHandler::holdingSomething);
  EXPECT_EQ(deactivate, 1);

  ASSERT_TRUE(h.Press("EraserButton")) << h.error;  // again: still one eraser, one more event
  EXPECT_TRUE(eraser->activeSelf());
  // Taking a tool that is already held is not skipped: the event is raised again, though the hand
  // looks the same.
  EXPECT_EQ(deactivate, 2);

  ASSERT_TRUE(h.Press("EmptyHand")) << h.error;
  EXPECT_FALSE(eraser->activeSelf());
  EXPECT_FALSE(InventoryHandler::holdingSomething);
  EXPECT_EQ(InventoryHandler::currentInventoryItem, "");
  EXPECT_FALSE(InventoryHandler::inventoryClass);
  EXPECT_EQ(deactivate, 3);
  ASSERT_TRUE(h.Press("EmptyHand")) << h.error;  // an empty hand emptied still tells the shelves
  EXPECT_EQ(deactivate, 4);
  EXPECT_EQ(activate, 0);
}

TEST_F(HandTools, AnUnknownNameLeavesTheHandEmptyAndTellsTheShelvesOnlyWhenAToolWasPutAway) {
  // Nothing was held and nothing was found, so no event is due and the count stays at 0.
  inv->FetchInventoryItem("Hammer");
  EXPECT_FALSE(InventoryHandler::holdingSomething);
  EXPECT_EQ(deactivate, 0);
  inv->FetchInventoryItem("eraser");  // names are exact
  EXPECT_FALSE(InventoryHandler::holdingSomething);
  EXPECT_EQ(deactivate, 0);

  inv->FetchInventoryItem("Eraser");
  ASSERT_EQ(deactivate, 1);
  inv->FetchInventoryItem("Hammer");  // puts the eraser away
  EXPECT_FALSE(eraser->activeSelf());
  EXPECT_FALSE(InventoryHandler::holdingSomething);
  EXPECT_EQ(deactivate, 2);
}

TEST_F(HandTools, WhileABoxIsCarriedTheToolsKeepTheShelfBarsOn) {
  // This flag alone decides which of the two events a change of hand raises; the calls below are
  // the same as without a box.
  GlobalVariables::GlobalVariablesG->holdingBox = true;
  inv->FetchInventoryItem("Eraser");
  inv->EmptyHand();
  inv->FetchInventoryItem("Eraser");
  inv->FetchInventoryItem("Hammer");
  // One event for each call: take, empty, take, and the unknown name, which counts because the
  // eraser was in hand when it came.
  EXPECT_EQ(activate, 4);
  EXPECT_EQ(deactivate, 0);
}

TEST_F(HandTools, ANewDayStartsWithAnEmptyHand) {
  ASSERT_TRUE(h.Press("EraserButton")) << h.error;
  ASSERT_TRUE(h.Reload()) << h.error;
  EXPECT_FALSE(InventoryHandler::holdingSomething);
  EXPECT_EQ(InventoryHandler::currentInventoryItem, "");
  EXPECT_FALSE(InventoryHandler::inventoryClass);
  // The reload builds the scene anew, so the pointers taken in SetUp belong to the old one and the
  // eraser must be looked up again.
  eng::GameObject* newEraser = eng::E().Find("Eraser", true);
  ASSERT_NE(newEraser, nullptr);
  EXPECT_FALSE(newEraser->activeSelf());
}

TEST_F(HandTools, TheEraseAnimationPuffsAndPlaysItsSound) {
  ASSERT_TRUE(h.Press("EraserButton")) << h.error;
  // Plays the clip that the held item itself names, so a wrong clip name in the item's data would
  // fail here too.
  InventoryHandler::inventoryClass->ItemAnimator->Play(InventoryHandler::inventoryClass->ActionClip);
  h.Wait(0.7f);
  const auto clips = h.SoundClips();
  EXPECT_EQ(std::count(clips.begin(), clips.end(), 11), 1);
  // The message is built only when the check fails, which means the list has an entry and front()
  // is valid.
  EXPECT_TRUE(h.Errors().empty()) << h.Errors().front();
}

}  // namespace
