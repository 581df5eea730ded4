// The harness acts like a player: its aim really points the view, its presses and typing go
// through the UI's rules.
#include <gtest/gtest.h>

#include "engine/physics/PhysicsWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "player/FPK_CameraController.h"
#include "player/Raycasting.h"
#include "shop_state/GlobalVariables.h"
#include "ShopTestSupport.h"

namespace {
float AimError(Harness& h, const std::string& target) {
  eng::GameObject* cam = h.PlayerCamera();
  glm::vec3 to = glm::normalize(eng::E().Find(target)->position() - cam->position());
  return glm::degrees(std::acos(std::clamp(glm::dot(glm::normalize(cam->forward()), to), -1.0f, 1.0f)));
}
}  // namespace

TEST(Harness, AimPointsTheViewAtTheObjectAndTheLookKeepsIt) {
  Harness h;
  ASSERT_TRUE(h.Start());
  for (const char* target : {"removeWallLV2", "BoxSpawn2", "FurnitureSpawn0", "WindowLook"}) {
    ASSERT_TRUE(h.Aim(target)) << h.error;
    EXPECT_LT(AimError(h, target), 0.5f) << target;
  }
  // The scene's look component writes the view every frame: the aim survives its frames.
  ASSERT_NE(h.PlayerCamera()->GetComponent<FPK_CameraController>(), nullptr);
  h.Frames(2);
  ASSERT_TRUE(h.Aim("BoxSpawn", 3));
  h.Frames(10);
  EXPECT_LT(AimError(h, "BoxSpawn3"), 0.5f);
}

TEST(Harness, PressAndTypeFollowTheUiRules) {
  Harness h;
  ASSERT_TRUE(h.Start());
  // The look-ray rebinds and hides the context buttons every frame; this test drives one by hand.
  h.Player()->GetComponent<Raycasting>()->SetEnabled(false);
  int clicks = 0;
  eng::Button* pick = GlobalVariables::GlobalVariablesG->pickupButton.get();
  pick->onClick.AddListener([&] { ++clicks; });
  EXPECT_FALSE(h.Press("pickupButton"));
  EXPECT_NE(h.error.find("hidden"), std::string::npos) << h.error;
  pick->gameObject()->SetActive(true);
  h.Frames(1);
  EXPECT_TRUE(h.Press("pickupButton")) << h.error;
  EXPECT_TRUE(h.Press("pickUp")) << "by object name too";
  EXPECT_EQ(clicks, 2);
  pick->interactable = false;
  EXPECT_FALSE(h.Press("pickUp"));
  EXPECT_EQ(clicks, 2);

  ASSERT_TRUE(h.Type("ShopNameInput", "Corner Deli")) << h.error;
  EXPECT_EQ(eng::E().Find("ShopNameInput")->GetComponent<eng::InputField>()->text(), "Corner Deli");
}

TEST(ShopRoom, WallsAndFloorAreSolidTheEntranceIsOpen) {
  Harness h;
  ASSERT_TRUE(h.Start());
  auto& physics = eng::PhysicsWorld::Get();
  eng::RaycastHit hit;
  ASSERT_TRUE(physics.Raycast({0.0f, 1.6f, 3.0f}, {0.0f, 0.0f, -1.0f}, hit, 20.0f));
  EXPECT_EQ(hit.gameObject()->name, "removeWallLV2");
  ASSERT_TRUE(physics.Raycast({0.0f, 1.6f, 3.0f}, {0.0f, -1.0f, 0.0f}, hit, 5.0f));
  EXPECT_EQ(hit.gameObject()->name, "Floor");
  ASSERT_TRUE(physics.Raycast({-3.5f, 1.5f, 3.0f}, {0.0f, 0.0f, 1.0f}, hit, 5.0f));
  EXPECT_EQ(hit.gameObject()->name, "ShopWindow");
  EXPECT_FALSE(physics.Raycast({0.0f, 1.2f, 3.0f}, {0.0f, 0.0f, 1.0f}, hit, 8.0f)) << "the entrance is open";
  // Bought expansions open their walls.
  eng::E().Find("removeWall")->SetActive(false);
  ASSERT_TRUE(physics.Raycast({0.0f, 1.6f, 0.0f}, {1.0f, 0.0f, 0.0f}, hit, 20.0f));
  EXPECT_EQ(hit.gameObject()->name, "WallRight");
}
