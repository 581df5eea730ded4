// Through the shop as a player meets it: aim at a box, pick it up, carry it, drop it where the
// look-ray points; the box falls, lands, and its position is saved where it comes to rest.
// holdingBox never sticks, and a box that is lost is put back in the delivery area.
#include <gtest/gtest.h>

#include "StockTestSupport.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "player/FPK_CameraController.h"
#include "player/FPK_PlayerControllerDemo.h"
#include "player/Raycasting.h"
#include "shop_state/GlobalVariables.h"
#include "shop_state/SaveGameData.h"
#include "stock/ObjectDrop.h"

using eng::SaveStore;

namespace {

GlobalVariables& G() { return *GlobalVariables::GlobalVariablesG; }

glm::vec3 Flat(glm::vec3 v) { return {v.x, 0.0f, v.z}; }

struct CarryFixture : ::testing::Test {
  Harness h{ReturningPlayer()};
  BoxDataHolder* box = nullptr;
  std::string id;

  void SetUp() override {
    ASSERT_TRUE(h.Start()) << h.error;
    box = DeliverBox("Cola", 6, {-1.0f, 0.4f, 1.0f});
    id = box->UniqueID;
    h.Wait(1.0f);  // filled and settled on the floor
  }

  void PickUpByHand() {
    ASSERT_TRUE(h.Aim("StockBox")) << h.error;
    h.Frames(1);
    ASSERT_TRUE(h.Press("pickupButton")) << h.error;
  }

  // Holds the aim for a few frames, so the drop ghost has followed it.
  void AimAndSettle(const glm::vec3& point) {
    ASSERT_TRUE(h.AimAt(point)) << h.error;
    h.Wait(0.3f);
  }

  void WaitLanded(float limit = 4.0f) {
    for (float t = 0.0f; t < limit && G().holdingBox; t += 0.1f) h.Wait(0.1f);
  }

  // Until the landing watcher has seen the box come to rest and switched itself off.
  void WaitRested(float limit = 6.0f) {
    for (float t = 0.0f; t < limit && box->dropObjectListener->enabled(); t += 0.1f) h.Wait(0.1f);
  }

  void DropAt(const glm::vec3& target) {
    PickUpByHand();
    AimAndSettle(target);
    ASSERT_TRUE(h.Press("dropButton")) << h.error;
  }
};

}  // namespace

TEST_F(CarryFixture, PickUpPutsTheBoxInTheHands) {
  PickUpByHand();
  EXPECT_TRUE(G().holdingBox);
  EXPECT_EQ(G().GlobalBoxData.get(), box);
  EXPECT_EQ(box->gameObject()->parent(), G().boxSnap);
  EXPECT_TRUE(box->rigidbody->isKinematic());
  EXPECT_EQ(box->gameObject()->localPosition, box->snapPos);
  h.Frames(1);
  EXPECT_NE(G().globalBoxGhost.get(), nullptr) << "the drop ghost follows the aim";
  // In the hands no ray sees the box: the look-ray reaches the floor past it.
  for (eng::Collider* c : box->gameObject()->GetComponentsInChildren<eng::Collider>(true)) EXPECT_FALSE(c->enabled());
  h.Frames(2);
  EXPECT_TRUE(Shown("drop")) << "carrying, the drop button is offered";
}

TEST_F(CarryFixture, DropWhereAimedLandsAndSavesThePosition) {
  PickUpByHand();
  const glm::vec3 target{1.0f, 0.0f, 0.5f};
  AimAndSettle(target);
  ASSERT_TRUE(h.Press("dropButton")) << h.error;
  EXPECT_TRUE(box->dropinProgress);
  EXPECT_EQ(box->gameObject()->layer, 0) << "not offered for pick-up while dropping";
  EXPECT_FALSE(G().playerController->enabled());
  EXPECT_FALSE(G().cameraController->enabled());
  h.Wait(0.62f);
  EXPECT_FALSE(box->gameObject()->parent()) << "out of the hands at 0.6 s";
  EXPECT_LT(glm::length(Flat(box->gameObject()->position()) - Flat(target)), 0.05f);
  h.Wait(0.12f);
  EXPECT_EQ(box->gameObject()->layer, 6);
  EXPECT_FALSE(G().GlobalBoxData);
  EXPECT_TRUE(G().playerController->enabled());
  EXPECT_TRUE(G().cameraController->enabled());
  WaitLanded();
  EXPECT_FALSE(G().holdingBox);
  EXPECT_FALSE(box->dropinProgress);
  WaitRested();
  ASSERT_TRUE(SaveStore::KeyExists(id + "pos"));
  const glm::vec3 saved = SaveStore::Load<glm::vec3>(id + "pos");
  EXPECT_LT(glm::length(Flat(saved) - Flat(target)), 0.3f);
  EXPECT_LT(saved.y, 0.6f) << "saved where it landed, not where it was let go";
  EXPECT_TRUE(h.Errors().empty()) << h.Errors().front();

  // Lying again: it can be aimed at and picked up.
  h.Wait(0.5f);
  PickUpByHand();
  EXPECT_TRUE(G().holdingBox);
}

TEST_F(CarryFixture, DropWithNoHitGoesWhereTheGhostStood) {
  PickUpByHand();
  const glm::vec3 target{1.2f, 0.0f, -0.5f};
  AimAndSettle(target);
  const glm::vec3 ghostAt = G().globalBoxGhost->position();
  // Straight up: nothing within reach.
  eng::GameObject* cam = h.PlayerCamera();
  ASSERT_TRUE(h.AimAt(cam->position() + glm::vec3(0.0f, 10.0f, 0.3f)));
  h.Frames(2);
  ASSERT_FALSE(Raycasting::hit.collider);
  box->DropObjectStart();  // the button may be greyed; the drop itself must still be safe
  h.Wait(0.65f);
  EXPECT_LT(glm::length(Flat(box->gameObject()->position()) - Flat(ghostAt)), 0.05f);
  WaitLanded();
  EXPECT_FALSE(G().holdingBox);
}

TEST_F(CarryFixture, DoubleTapsOnPickUpAndDropDoOneEach) {
  BoxDataHolder* other = DeliverBox("Milk", 2, {-2.0f, 0.4f, 1.0f});
  h.Wait(1.0f);
  PickUpByHand();
  box->PickUp();    // again
  other->PickUp();  // another box while one is held
  EXPECT_EQ(G().GlobalBoxData.get(), box);
  EXPECT_FALSE(other->gameObject()->parent());
  EXPECT_FALSE(other->rigidbody->isKinematic());

  other->DropObjectStart();  // not the carried box
  EXPECT_FALSE(other->dropinProgress);
  AimAndSettle({0.5f, 0.0f, 0.5f});
  ASSERT_TRUE(h.Press("dropButton")) << h.error;
  const size_t routines = eng::E().RoutineCount();
  box->DropObjectStart();  // a second tap during the drop
  EXPECT_EQ(eng::E().RoutineCount(), routines);
  EXPECT_FALSE(h.Press("dropButton")) << "the drop button is hidden while dropping";
  WaitLanded();
  EXPECT_FALSE(G().holdingBox);
  EXPECT_TRUE(G().playerController->enabled());
  box->DropObjectStart();  // after the landing: nothing is carried
  EXPECT_FALSE(box->dropinProgress);
  EXPECT_FALSE(G().holdingBox);
}

// A shelf fill or a fixture placement owns the hands: the carried box stays until it ends.
TEST_F(CarryFixture, DropWaitsForAFillOrAPlacementToEnd) {
  PickUpByHand();
  AimAndSettle({0.5f, 0.0f, 0.5f});
  for (bool GlobalVariables::*busy : {&GlobalVariables::moveProgress, &GlobalVariables::buildingPlaceMode}) {
    G().*busy = true;
    box->DropObjectStart();
    EXPECT_FALSE(box->dropinProgress);
    EXPECT_TRUE(G().holdingBox);
    G().*busy = false;
  }
  box->DropObjectStart();
  EXPECT_TRUE(box->dropinProgress);
  WaitLanded();
  EXPECT_FALSE(G().holdingBox);
}

// The landing is the impact, with the box still sinking into the floor: the place saved is the
// one where it comes to rest, on the floor.
TEST_F(CarryFixture, TheSavedPlaceIsWhereTheBoxRests) {
  DropAt({1.0f, 0.0f, 0.5f});
  WaitLanded();
  WaitRested();
  ASSERT_TRUE(SaveStore::KeyExists(id + "pos"));
  const glm::vec3 saved = SaveStore::Load<glm::vec3>(id + "pos");
  EXPECT_NEAR(saved.y, 0.175f, 0.01f) << "half the box's height over the floor";
  h.Wait(1.0f);
  EXPECT_LT(glm::length(box->gameObject()->position() - saved), 0.01f) << "it lies where it was saved";
}

// Picked up again before it has come to rest: the hands are no place to save.
TEST_F(CarryFixture, PickedUpWhileSettlingItSavesNothing) {
  DropAt({1.0f, 0.0f, 0.5f});
  WaitLanded();
  ASSERT_TRUE(box->dropObjectListener->enabled()) << "still settling";
  h.Frames(1);
  box->PickUp();
  ASSERT_TRUE(G().holdingBox);
  EXPECT_FALSE(box->dropObjectListener->enabled());
  h.Wait(4.0f);
  EXPECT_FALSE(SaveStore::KeyExists(id + "pos"));
}

// Lost in a fall, the box is back in the delivery area in the next frame, not after a time-out,
// and the place saved is the one it rests on there.
TEST_F(CarryFixture, ABoxLostInAFallIsPutBackAtOnce) {
  DropAt({0.5f, 0.0f, 0.5f});
  h.Wait(0.75f);
  box->gameObject()->SetPosition({60.0f, -40.0f, 60.0f});
  box->rigidbody->SetVelocity({0.0f, -5.0f, 0.0f});
  h.Frames(1);
  EXPECT_TRUE(InDeliveryArea(box->gameObject()->position()));
  const std::vector<std::string> errors = h.Errors();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("was lost"), std::string::npos) << errors[0];
  WaitLanded();
  WaitRested();
  EXPECT_FALSE(G().holdingBox);
  EXPECT_TRUE(InDeliveryArea(SaveStore::Load<glm::vec3>(id + "pos")));
}

// A box that never stops (here it floats up and away) still frees the hands after 5 s, and is
// saved where it is 3 s later.
TEST_F(CarryFixture, ABoxThatNeverStopsCountsAsLandedAndRestedAfterItsCaps) {
  DropAt({0.5f, 0.0f, 0.5f});
  h.Wait(0.75f);
  box->rigidbody->SetUseGravity(false);
  box->gameObject()->SetPosition({0.5f, 2.0f, 0.5f});
  box->rigidbody->SetVelocity({0.0f, 1.0f, 0.0f});
  h.Wait(4.0f);  // 4.05 s since the watcher came on
  EXPECT_TRUE(G().holdingBox) << "still moving";
  h.Wait(1.0f);
  EXPECT_FALSE(G().holdingBox);
  EXPECT_FALSE(SaveStore::KeyExists(id + "pos"));
  h.Wait(3.0f);
  ASSERT_TRUE(SaveStore::KeyExists(id + "pos"));
  EXPECT_GT(SaveStore::Load<glm::vec3>(id + "pos").y, 6.0f);
}

// A solid item model sits under the box's centre: the landing ray must look past it.
TEST_F(CarryFixture, LandingRayLooksPastTheBoxsOwnItems) {
  eng::GameObject* model = box->Slots[5]->GetChild(1);
  ASSERT_NE(model, nullptr);
  // Right under the box's centre (the model is scaled 0.4, one column off the middle).
  auto* solid = model->AddComponent<eng::BoxCollider>();
  solid->SetSize({0.5f, 0.1f, 0.5f});
  solid->SetCenter({0.07f / 0.4f, -0.1f, 0.0f});
  PickUpByHand();
  AimAndSettle({0.5f, 0.0f, 0.5f});
  ASSERT_TRUE(h.Press("dropButton")) << h.error;
  h.Wait(0.75f);
  EXPECT_GT(box->gameObject()->position().y, 0.5f);
  EXPECT_TRUE(G().holdingBox) << "in the air: not landed on its own goods";
  WaitLanded();
  EXPECT_FALSE(G().holdingBox);
  WaitRested();
  EXPECT_LT(SaveStore::Load<glm::vec3>(id + "pos").y, 0.6f);
}
