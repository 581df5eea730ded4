// The harness acts like a player: its aim really points the view, its presses and typing go
// through the UI's rules.
#include <gtest/gtest.h>

#include "engine/physics/PhysicsWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "player/FPK_CameraController.h"
#include "player/Raycasting.h"
#include "shop_state/GlobalVariables.h"
#include "stock/ItemSpecification.h"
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
  EXPECT_FALSE(h.Press("pickupButton")) << "the new shop's name panel covers the HUD";
  EXPECT_NE(h.error.find("blocked"), std::string::npos) << h.error;

  ASSERT_TRUE(h.Type("ShopNameInput", "Corner Deli")) << h.error;
  EXPECT_EQ(eng::E().Find("ShopNameInput", true)->GetComponent<eng::InputField>()->text(), "Corner Deli");
  EXPECT_FALSE(eng::E().Find("giveName", true)->activeSelf()) << "Enter confirms the name";

  EXPECT_TRUE(h.Press("pickupButton")) << h.error;
  EXPECT_TRUE(h.Press("pickUp")) << "by object name too";
  EXPECT_EQ(clicks, 2);
  pick->interactable = false;
  EXPECT_FALSE(h.Press("pickUp"));
  EXPECT_EQ(clicks, 2);
}

// Each `type` leaves the field holding exactly its text, whatever it held before (several bytes to
// a character too); "" empties it.
TEST(Harness, TypeReplacesWhatTheFieldHeld) {
  Harness h(ReturningPlayer());
  ASSERT_TRUE(h.Start());
  ASSERT_TRUE(h.Press("DebugToggle")) << h.error;
  struct Step {
    const char* field;
    const char* text;
  };
  const Step steps[] = {{"DebugItem", "Cola"},  {"DebugItem", "Bread"}, {"DebugItem", "Cr\u00e8me br\u00fbl\u00e9e"},
                        {"DebugItem", "x"},     {"DebugItem", ""},      {"DebugAmount", "12"},
                        {"DebugAmount", "5"}};
  for (const Step& s : steps) {
    ASSERT_TRUE(h.Type(s.field, s.text)) << h.error;
    EXPECT_EQ(eng::E().Find(s.field, true)->GetComponent<eng::InputField>()->text(), s.text) << s.field << " " << s.text;
  }
}

// Buttons that share a name are counted in the order the screen shows them; a hidden one or one
// that cannot be pressed is not counted, so an index always names a button a player could tap.
TEST(Harness, PressByIndexCountsOnlyShownPressableButtonsInScreenOrder) {
  Harness h(ReturningPlayer());
  ASSERT_TRUE(h.Start());
  ASSERT_TRUE(TapComputer(h)) << h.error;
  h.Wait(0.25f);
  std::vector<ItemSpecification*> cards;
  for (const eng::ObjRef& r : eng::E().Find("Cards Beverages", true)->children())
    cards.push_back(r->GetComponent<ItemSpecification>());
  ASSERT_GE(cards.size(), 4u);
  ASSERT_FALSE(cards[3]->Adding->activeSelf()) << "the fourth card is locked at level 1";

  EXPECT_FALSE(h.Press("Plus", 3));
  EXPECT_EQ(h.error, "press: 3 shown pressable objects named Plus, no index 3");
  ASSERT_TRUE(h.Press("Plus", 2)) << h.error;
  EXPECT_EQ(cards[2]->amount, 1.0f);
  cards[0]->gameObject()->FindInChildren("Plus")->GetComponent<eng::Button>()->interactable = false;
  ASSERT_TRUE(h.Press("Plus", 0)) << h.error;
  EXPECT_EQ(cards[1]->amount, 1.0f) << "the first card's button is not pressable";
  EXPECT_EQ(cards[0]->amount, 0.0f);

  // Labels the same way; a field name of GlobalVariables is its button.
  EXPECT_EQ(h.Text("ItemName", 2), cards[2]->ItemName->text);
  EXPECT_EQ(h.Text("ItemName", 9), std::nullopt);
  EXPECT_FALSE(h.Press("pickupButton", 0));
  EXPECT_EQ(h.error, "press: 0 shown pressable objects named pickupButton, no index 0");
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
