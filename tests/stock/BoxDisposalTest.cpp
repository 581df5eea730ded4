// The disposal zone over the trash bin takes a box the player dropped into it, deletes every key
// saved for it in both files and leaves every other box alone, pushed in or not; the bin's lids
// open for the player only.
#include <gtest/gtest.h>

#include <algorithm>

#include "../shop_state/KilledAtCommit.h"

#include "StockTestSupport.h"
#include "engine/anim/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "shop_state/GlobalVariables.h"
#include "shop_state/SaveGameData.h"
#include "stock/BoxDestroyer.h"
#include "stock/ObjectDrop.h"

using eng::SaveStore;

namespace {

GlobalVariables& G() { return *GlobalVariables::GlobalVariablesG; }

glm::vec3 OverTheBin() { return eng::E().Find("TrashBin")->position() + glm::vec3(0.0f, 1.3f, 0.0f); }

BoxDestroyer* Zone() { return eng::E().Find("BoxDisposal")->GetComponent<BoxDestroyer>(); }

bool Listed(const std::string& id) {
  const auto& l = SaveGameData::prefabData;
  return std::find(l.begin(), l.end(), id) != l.end();
}

// From beside the bin, picks up the one stock box and drops it aiming at `aim` (relative to the bin).
void ThrowFromBesideTheBin(Harness& h, const glm::vec3& aim) {
  const glm::vec3 bin = eng::E().Find("TrashBin")->position();
  ASSERT_TRUE(h.Teleport(bin + glm::vec3(2.3f, 0.0f, 1.2f)));
  h.Frames(2);
  ASSERT_TRUE(h.Aim("StockBox")) << h.error;
  h.Frames(1);
  ASSERT_TRUE(h.Press("pickupButton")) << h.error;
  ASSERT_TRUE(h.AimAt(bin + aim));
  h.Wait(0.3f);
  ASSERT_TRUE(h.Press("dropButton")) << h.error;
}

}  // namespace

TEST(BoxDisposal, DeletesTheBoxsKeysInBothFilesAndNothingElse) {
  Harness h(ReturningPlayer());
  ASSERT_TRUE(h.Start()) << h.error;
  BoxDataHolder* keep = DeliverBox("Cola", 4, {-1.0f, 0.4f, 1.0f});
  // An id that another id starts with: only keys that start with the disposed id go.
  BoxDataHolder* doomed = DeliverBox("Milk", 3, {1.0f, 0.4f, 1.0f}, "b0b0b0b0-0000-4000-8000-000000000001");
  h.Wait(0.3f);
  const std::string keepId = keep->UniqueID, id = doomed->UniqueID;
  SaveStore::Save(keepId + "pos", glm::vec3(-1.0f, 0.175f, 1.0f));
  SaveStore::Save(id + "pos", glm::vec3(1.0f, 0.175f, 1.0f));
  SaveStore::Save("x" + id + "pos", std::string("a key that merely contains the id"));
  ASSERT_EQ(SlotKeys(id).size(), 3u);

  doomed->gameObject()->SetPosition(OverTheBin());
  doomed->droppedByPlayer = true;  // as the player's drop onto the bin leaves it
  for (int i = 0; i < 120 && !Zone()->destroyProgress; ++i) h.Frames(1);
  ASSERT_TRUE(Zone()->destroyProgress) << "the box fell into the zone";
  EXPECT_NE(doomed->gameObject()->layer, 6) << "off the box layer at once";
  doomed->PickUp();
  EXPECT_FALSE(G().holdingBox) << "no pick-up during the disposal";
  h.Wait(0.2f);

  EXPECT_EQ(FindBox(id), nullptr);
  EXPECT_FALSE(Zone()->destroyProgress);
  EXPECT_TRUE(SlotKeys(id).empty());
  EXPECT_FALSE(SaveStore::KeyExists(id + "pos"));
  EXPECT_TRUE(SaveStore::KeyExists("x" + id + "pos"));
  EXPECT_FALSE(Listed(id));
  EXPECT_EQ(SaveStore::LoadOr<std::vector<std::string>>("prefabData", {}), (std::vector<std::string>{keepId}));
  EXPECT_EQ(SlotKeys(keepId).size(), 4u);
  EXPECT_TRUE(SaveStore::KeyExists(keepId + "pos"));
  EXPECT_NE(FindBox(keepId), nullptr);
  const auto toasts = h.Toasts();
  EXPECT_EQ(std::count(toasts.begin(), toasts.end(), "BOX DESTROYED"), 1);
  EXPECT_EQ(SaveGameData::Balance, 0.0f) << "nothing is refunded";
  EXPECT_TRUE(h.Errors().empty()) << h.Errors().front();

  ASSERT_TRUE(h.Reload()) << h.error;
  EXPECT_EQ(FindBox(id), nullptr);
  EXPECT_NE(FindBox(keepId), nullptr);
}

// A box restored from a damaged save may carry an id that is no id at all: "b" would start the
// keys of every box whose id starts with b. Its disposal deletes no keys, and others' stay.
TEST(BoxDisposal, ABoxWhoseIdIsNoIdDeletesNoKeys) {
  Harness h(ReturningPlayer());
  ASSERT_TRUE(h.Start()) << h.error;
  BoxDataHolder* keep = DeliverBox("Cola", 4, {-1.0f, 0.4f, 1.0f}, "b0b0b0b0-0000-4000-8000-000000000001");
  BoxDataHolder* odd = DeliverBox("Milk", 3, {1.0f, 0.4f, 1.0f}, "b");
  h.Wait(0.3f);
  const std::string keepId = keep->UniqueID;
  SaveStore::Save(keepId + "pos", glm::vec3(-1.0f, 0.175f, 1.0f));
  SaveGameData::SaveBigBoxList();  // "bigBoxData" starts with b too
  ASSERT_EQ(SlotKeys(keepId).size(), 4u);

  odd->gameObject()->SetPosition(OverTheBin());
  odd->droppedByPlayer = true;
  for (int i = 0; i < 120 && FindBox("b"); ++i) h.Frames(1);
  EXPECT_EQ(FindBox("b"), nullptr) << "the box itself still goes";
  EXPECT_FALSE(Listed("b"));
  EXPECT_EQ(SlotKeys(keepId).size(), 4u);
  EXPECT_TRUE(SaveStore::KeyExists(keepId + "pos"));
  EXPECT_TRUE(SaveStore::KeyExists("bigBoxData"));
  EXPECT_FALSE(h.Errors().empty());
}

// The zone may meet a collider on a part of the box (a flap, a handle): the box it belongs to goes.
TEST(BoxDisposal, AColliderOnAPartOfTheBoxDisposesTheWholeBox) {
  Harness h(ReturningPlayer());
  ASSERT_TRUE(h.Start()) << h.error;
  BoxDataHolder* box = DeliverBox("Cola", 2, {-1.0f, 0.4f, 1.0f});
  h.Wait(0.3f);
  const std::string id = box->UniqueID;
  ASSERT_EQ(SlotKeys(id).size(), 2u);
  eng::GameObject* part = eng::E().CreateObject("Handle", box->gameObject()->self());
  part->SetLayer(BoxDataHolder::kLayer);
  auto* partCollider = part->AddComponent<eng::BoxCollider>();
  partCollider->SetSize({0.1f, 0.1f, 0.1f});

  box->droppedByPlayer = true;
  Zone()->OnTriggerEnter(*partCollider);
  EXPECT_TRUE(Zone()->destroyProgress);
  EXPECT_TRUE(box->disposing);
  EXPECT_NE(box->gameObject()->layer, BoxDataHolder::kLayer) << "the box itself leaves the box layer";
  h.Wait(0.2f);
  EXPECT_EQ(FindBox(id), nullptr);
  EXPECT_TRUE(SlotKeys(id).empty());
  EXPECT_FALSE(Listed(id));
}

TEST(BoxDisposal, ThrownIntoTheBinItGoesOnlyAfterItLands) {
  Harness h(ReturningPlayer());
  ASSERT_TRUE(h.Start()) << h.error;
  BoxDataHolder* box = DeliverBox("Cola", 2, {-3.6f, 0.4f, 2.0f});
  const std::string id = box->UniqueID;
  h.Wait(1.0f);
  ThrowFromBesideTheBin(h, {0.0f, 0.8f, 0.0f});
  if (HasFatalFailure()) return;
  bool seenWhileHeld = false;
  for (int i = 0; i < 300 && FindBox(id); ++i) {
    h.Frames(1);
    seenWhileHeld |= Zone()->destroyProgress && G().holdingBox;
  }
  EXPECT_EQ(FindBox(id), nullptr) << "disposed";
  EXPECT_FALSE(seenWhileHeld) << "the zone waits for the landing";
  EXPECT_FALSE(G().holdingBox);
  EXPECT_FALSE(Listed(id));
  EXPECT_TRUE(SlotKeys(id).empty());
}

// Nobody threw these: one never dropped at all, one dropped beside the bin that had come to rest
// when it was pushed in. Both stay, with everything saved for them.
TEST(BoxDisposal, ABoxPushedIntoTheZoneStays) {
  for (const bool droppedFirst : {false, true}) {
    SCOPED_TRACE(droppedFirst ? "dropped beside the bin, then pushed in" : "never dropped");
    Harness h(ReturningPlayer());
    ASSERT_TRUE(h.Start()) << h.error;
    BoxDataHolder* box = DeliverBox("Cola", 2, {-3.6f, 0.4f, 2.0f});
    const std::string id = box->UniqueID;
    h.Wait(1.0f);
    if (droppedFirst) {
      ThrowFromBesideTheBin(h, {1.4f, 0.0f, 0.0f});
      if (HasFatalFailure()) return;
      h.Wait(3.0f);
      ASSERT_FALSE(box->dropObjectListener->enabled()) << "at rest";
    }
    box->gameObject()->SetPosition(OverTheBin());
    h.Wait(2.0f);
    EXPECT_EQ(FindBox(id), box);
    EXPECT_FALSE(Zone()->destroyProgress);
    EXPECT_EQ(SlotKeys(id).size(), 2u);
    EXPECT_TRUE(Listed(id));
    const auto toasts = h.Toasts();
    EXPECT_EQ(std::count(toasts.begin(), toasts.end(), "BOX DESTROYED"), 0);
  }
}

TEST(TrashBin, LidsOpenForThePlayerOnly) {
  Harness h;
  ASSERT_TRUE(h.Start()) << h.error;
  auto lid = [](const char* name) { return eng::E().Find(name)->GetComponent<eng::Animator>()->CurrentState(); };
  const glm::vec3 bin = eng::E().Find("TrashBin")->position();
  DeliverBox("Cola", 1, bin + glm::vec3(1.0f, 0.4f, 0.0f));  // a box inside the volume
  h.Wait(0.5f);
  EXPECT_EQ(lid("Lid01"), "Closed");
  ASSERT_TRUE(h.Teleport(bin + glm::vec3(1.0f, 0.0f, 1.0f)));
  h.Wait(0.1f);
  EXPECT_EQ(lid("Lid01"), "OpenLid");
  EXPECT_EQ(lid("Lid02"), "OpenLid02");
  ASSERT_TRUE(h.Teleport({0.0f, 0.0f, 3.0f}));
  h.Wait(0.1f);
  EXPECT_EQ(lid("Lid01"), "CloseLid01");
  EXPECT_EQ(lid("Lid02"), "CloseLid02");
}

// A disposal killed at any commit: the next run has the box with all its items, or no box at all;
// never an empty box back from the bin.
TEST(BoxDisposal, AKillAtAnyCommitLeavesTheWholeBoxOrNone) {
  PlayKilledAtEachCommit(
      "disposal", {},
      [](Harness& h) {
        BoxDataHolder* box = DeliverBox("Milk", 3, {1.0f, 0.4f, 1.0f});
        h.Wait(0.3f);
        SaveStore::Save(box->UniqueID + "pos", glm::vec3(1.0f, 0.175f, 1.0f));
        StartCountingCommits();
        box->gameObject()->SetPosition(OverTheBin());
        box->droppedByPlayer = true;
        h.Wait(1.5f);
        return true;
      },
      [](int) {
        for (const std::string& id : SaveStore::LoadOr<std::vector<std::string>>("prefabData", {}))
          EXPECT_EQ(SlotKeys(id).size(), 3u) << "a listed box keeps its items";
      });
}
