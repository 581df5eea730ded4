// A box that ends up where nobody can reach it (under the floor, off the ground, far above) is
// back on a free spot of the delivery area in the next frame, whether or not it was dropped.
#include <gtest/gtest.h>

#include "StockTestSupport.h"
#include "engine/physics/Rigidbody.h"
#include "shop_state/GlobalVariables.h"
#include "stock/SpawnBox.h"

TEST(BoxLost, ALyingBoxThatIsLostIsPutBackOnAFreeSpotAtOnce) {
  struct Case {
    const char* what;
    glm::vec3 to;
    float rest = 1.0f;  // seconds lying first; long enough and the box sleeps, unwatched
  };
  const Case cases[] = {
      {"under the floor", {0.0f, -0.8f, 0.0f}},
      {"off the ground", {30.0f, 0.5f, 0.0f}},
      {"far above the shop", {0.0f, 150.0f, 0.0f}},
      {"under the floor, from its sleep", {0.0f, -0.8f, 0.0f}, 6.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Harness h;
    ASSERT_TRUE(h.Start()) << h.error;
    SpawnBox& spawner = *GlobalVariables::GlobalVariablesG->spawnBox;
    for (int i = 0; i < 3; ++i) ASSERT_NE(spawner.SpawnCustomBox("Milk", 2), nullptr);  // spots taken
    BoxDataHolder* box = DeliverBox("Cola", 2, {1.0f, 0.4f, 0.0f});
    h.Wait(c.rest);
    if (c.rest > 5.0f) {
      ASSERT_TRUE(box->rigidbody->IsSleeping());
      ASSERT_TRUE(box->updatesPaused());
    }
    box->gameObject()->SetPosition(c.to);
    box->rigidbody->SetVelocity({0.0f, -3.0f, 0.0f});
    h.Frames(1);
    const glm::vec3 p = box->gameObject()->position();
    EXPECT_TRUE(InDeliveryArea(p)) << p.x << " " << p.y << " " << p.z;
    EXPECT_EQ(OverlappingPair(), "");
    EXPECT_EQ(box->rigidbody->velocity(), glm::vec3(0.0f));
    h.Wait(1.0f);
    EXPECT_TRUE(InDeliveryArea(box->gameObject()->position())) << "and it stays there";
    ASSERT_EQ(h.Errors().size(), 1u);
    EXPECT_NE(h.Errors()[0].find("was lost"), std::string::npos) << h.Errors()[0];
  }
}
