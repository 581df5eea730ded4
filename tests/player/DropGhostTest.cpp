// The carried box's drop ghost in the shop: it follows the aimed floor, and the drop button can
// be pressed only while it touches nothing; its contacts are a set, so it never stands free
// inside another collider.
#include <gtest/gtest.h>

#include "content/harness/Harness.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "player/BoxRaycasting.h"
#include "player/Raycasting.h"
#include "shop_state/GlobalVariables.h"

namespace {

// Checks the drop ghost by starting the whole shop in the harness, aiming at a floor spot and
// spawning the ghost from its template. From then on the ghost's own per-frame code moves it,
// gathers contacts and sets the drop button and the mesh. The tests only place, move or remove
// colliders and change the aim, then run a few frames before they read the result, because nothing
// changes until frames run.
class DropGhost : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(h.Start()) << h.error;
    eng::E().log.echo = false;
    g = GlobalVariables::GlobalVariablesG.get();
    eng::E().CreateObject("FloorSpot")->SetPosition(spot);
    ASSERT_TRUE(h.Aim("FloorSpot")) << h.error;
    eng::GameObject* tmpl = g->ghostBox.get();
    ASSERT_NE(tmpl, nullptr);
    // Spawned a metre beyond the spot on purpose to be moved: the first test passes only if the
    // ghost has come to the hit point by itself.
    ghost = eng::E().Instantiate(tmpl, {0.0f, 0.0f, 2.0f}, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    rc = ghost->GetComponent<BoxRaycasting>();
    h.Wait(0.3f);
  }
  // Something the ghost may touch, on the layer the look-ray passes through.
  eng::GameObject* Obstacle(const std::string& name, glm::vec3 offset = {0.0f, 0.2f, 0.0f}) {
    eng::GameObject* o = eng::E().CreateObject(name);
    // On a layer the ray could hit, the obstacle would become the aimed object and the ghost would
    // lose its floor.
    o->SetLayer(Raycasting::kIgnoreRaycast);
    // With the default offset the box is centred at 0.2 and is 0.3 high, so it spans 0.05 to 0.35
    // and stays clear of the floor plane.
    o->SetPosition(spot + offset);
    o->AddComponent<eng::BoxCollider>()->SetSize(glm::vec3(0.3f));
    return o;
  }
  bool Pressable() const { return g->dropButton->interactable; }
  bool Visible() const { return ghost->GetComponent<eng::MeshRenderer>()->enabled(); }

  Harness h;
  GlobalVariables* g = nullptr;
  const glm::vec3 spot{0.0f, 0.0f, 1.0f};  // the floor two metres ahead of the player
  eng::GameObject* ghost = nullptr;
  BoxRaycasting* rc = nullptr;
};

TEST_F(DropGhost, StandsFreeOnTheAimedFloor) {
  EXPECT_EQ(g->globalBoxGhost.get(), ghost);
  EXPECT_EQ(Raycasting::hit.layer, Raycasting::kBuildableFloor);
  EXPECT_LT(glm::distance(ghost->position(), Raycasting::hit.point), 0.01f);
  EXPECT_TRUE(Pressable());
  EXPECT_TRUE(Visible());
}

TEST_F(DropGhost, OneContactThenTwoThenLeavingOneKeepsTheDropRefused) {
  // A spans x from -0.3 to 0 and B from 0 to 0.3, so each reaches into one half of the ghost.
  eng::GameObject* a = Obstacle("ObstacleA", {-0.15f, 0.2f, 0.0f});
  h.Frames(3);
  EXPECT_FALSE(Pressable());
  EXPECT_TRUE(Visible()) << "a touching ghost keeps its look";
  eng::GameObject* b = Obstacle("ObstacleB", {0.15f, 0.2f, 0.0f});
  h.Frames(3);
  EXPECT_EQ(rc->contacts.size(), 2u);
  a->SetPosition({0.0f, 0.2f, -3.0f});  // A leaves, B stays
  h.Frames(3);
  EXPECT_EQ(rc->contacts.size(), 1u);
  EXPECT_FALSE(Pressable()) << "still inside B";
  b->SetPosition({0.0f, 0.2f, -3.0f});
  h.Frames(3);
  EXPECT_TRUE(Pressable());
}

TEST_F(DropGhost, AContactDestroyedOrSwitchedOffLeavesTheSet) {
  eng::GameObject* a = Obstacle("ObstacleA");
  h.Frames(3);
  ASSERT_FALSE(Pressable());
  // A destroyed collider gets no chance to move out, so the set has to drop it without an ordinary
  // exit.
  eng::E().Destroy(a);
  h.Frames(1);
  EXPECT_TRUE(rc->contacts.empty());
  EXPECT_TRUE(Pressable());

  eng::GameObject* b = Obstacle("ObstacleB");
  h.Frames(3);
  ASSERT_FALSE(Pressable());
  b->GetComponent<eng::BoxCollider>()->SetEnabled(false);
  h.Frames(1);
  EXPECT_TRUE(Pressable());
}

TEST_F(DropGhost, OverAWallOrOverNothingItHidesAndTheDropIsRefused) {
  eng::GameObject* wall = eng::E().CreateObject("TestWall");
  wall->SetPosition({0.0f, 1.65f, 0.5f});
  wall->AddComponent<eng::BoxCollider>()->SetSize({2.0f, 2.0f, 0.1f});
  ASSERT_TRUE(h.Aim("TestWall")) << h.error;
  h.Frames(2);
  EXPECT_FALSE(Pressable());
  EXPECT_FALSE(Visible());

  eng::E().CreateObject("Sky")->SetPosition({0.0f, 30.0f, 2.0f});
  ASSERT_TRUE(h.Aim("Sky")) << h.error;
  h.Frames(2);
  EXPECT_FALSE(Raycasting::hit.collider);
  EXPECT_FALSE(Pressable());
  EXPECT_FALSE(Visible());

  // The wall still stands, but its lower edge is at 1.65 - 1.0 = 0.65, which leaves the ray to the
  // floor spot free beneath it.
  ASSERT_TRUE(h.Aim("FloorSpot")) << h.error;
  h.Frames(2);
  EXPECT_TRUE(Pressable());
  EXPECT_TRUE(Visible());
}

}  // namespace
