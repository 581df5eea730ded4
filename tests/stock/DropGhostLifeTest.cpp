// The carried box's drop ghost lives from the pick-up to the drop, however quickly the drop
// follows: a drop tapped in the very next frame still ends it.
#include <gtest/gtest.h>

#include "StockTestSupport.h"
#include "player/BoxRaycasting.h"
#include "shop_state/GlobalVariables.h"

namespace {

size_t LiveGhosts() {
  size_t n = 0;
  for (BoxRaycasting* g : eng::E().FindObjectsOfType<BoxRaycasting>(true)) n += !g->gameObject()->IsDestroyed();
  return n;
}

TEST(DropGhostLife, ADropInTheFrameAfterThePickUpLeavesNoGhost) {
  Harness h(ReturningPlayer());
  ASSERT_TRUE(h.Start()) << h.error;
  GlobalVariables& g = *GlobalVariables::GlobalVariablesG;
  BoxDataHolder* box = DeliverBox("Cola", 6, {-1.0f, 0.4f, 1.0f});
  h.Wait(1.0f);
  for (int cycle = 0; cycle < 3; ++cycle) {
    SCOPED_TRACE(cycle);
    ASSERT_TRUE(h.Aim("StockBox")) << h.error;
    h.Frames(1);
    ASSERT_TRUE(h.Press("pickupButton")) << h.error;
    EXPECT_EQ(LiveGhosts(), 1u);
    ASSERT_TRUE(h.Press("dropButton")) << h.error;  // the next frame
    for (float t = 0.0f; t < 4.0f && g.holdingBox; t += 0.1f) h.Wait(0.1f);
    ASSERT_FALSE(g.holdingBox);
    h.Frames(2);
    EXPECT_EQ(LiveGhosts(), 0u) << "no ghost outlives its drop";
    EXPECT_FALSE(g.globalBoxGhost.get());
    h.Wait(0.5f);
  }
  EXPECT_FALSE(box->gameObject()->IsDestroyed());
}

}  // namespace
