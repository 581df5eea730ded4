// The interactables a player taps on foot: the doors, the open/closed sign and the computer's
// screen, and the interact button across refused and accepted taps.
#include <gtest/gtest.h>

#include <cmath>

#include "CustomerTestSupport.h"
#include "customers/InteractObject.h"
#include "engine/ui/Button.h"

using namespace cust;

namespace {

InteractObject& Named(const char* name) {
  eng::GameObject* g = eng::E().Find(name);
  EXPECT_NE(g, nullptr) << name;
  return *g->GetComponent<InteractObject>();
}
float Yaw(const char* name) { return Named(name).gameObject()->localEulerAngles().y; }
bool Busy() { return GlobalVariables::GlobalVariablesG->InteractProgress; }
eng::Button& InteractButton() { return *GlobalVariables::GlobalVariablesG->InteractButton; }
int Count(const std::vector<int>& clips, int clip) { return int(std::count(clips.begin(), clips.end(), clip)); }

}  // namespace

TEST(Interact, TheSignStartsTheDayClosedAndEachTapFlipsTheShop) {
  Harness h(ReturningPlayer());
  ASSERT_TRUE(h.Start());
  StopSpawner();
  // Placed open, it turns shut on its first frame.
  InteractObject& sign = Named("DoorOpener");
  sign.gameObject()->SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
  sign.currentStatus = true;
  Shop().Open = true;
  sign.Start();
  h.Wait(0.45f);
  EXPECT_NEAR(Yaw("DoorOpener"), 180.0f, 0.01f);
  EXPECT_FALSE(Shop().Open);
  GlobalVariables::GlobalVariablesG->EraserButton->interactable = false;

  const char* const toasts[2] = {"SHOP OPENED!", "SHOP CLOSED!"};
  for (int i = 0; i < 2; ++i) {
    ASSERT_TRUE(h.Tap("DoorOpener")) << h.error;
    h.Wait(0.45f);
    EXPECT_EQ(Shop().Open, i == 0);
    EXPECT_NEAR(Yaw("DoorOpener"), i == 0 ? 0.0f : 180.0f, 0.01f);
    EXPECT_EQ(h.Toasts().back(), toasts[i]);
    EXPECT_TRUE(GlobalVariables::GlobalVariablesG->EraserButton->interactable);
    EXPECT_FALSE(Busy());
  }
}

TEST(Interact, ADoorTappedTwiceDuringItsTurnTurnsOnceAndTheButtonStaysUsable) {
  Harness h(ReturningPlayer());
  ASSERT_TRUE(h.Start());
  StopSpawner();
  InteractObject& door = Named("EntranceDoorLeft");
  ASSERT_TRUE(h.Tap("EntranceDoorLeft")) << h.error;
  h.Frames(3);
  ASSERT_TRUE(Busy());
  ASSERT_TRUE(InteractButton().interactable);
  // Refused mid-turn: the button is left as it was, so the next tap can come.
  door.Interact();
  EXPECT_TRUE(InteractButton().interactable);
  h.Wait(0.45f);
  EXPECT_FALSE(Busy());
  EXPECT_FALSE(door.currentStatus);
  EXPECT_NEAR(Yaw("EntranceDoorLeft"), 0.0f, 0.01f);
  EXPECT_EQ(Count(h.SoundClips(), 13), 1);
  ASSERT_TRUE(h.Tap("EntranceDoorLeft")) << h.error;
  h.Wait(0.45f);
  EXPECT_TRUE(door.currentStatus);
  EXPECT_NEAR(Yaw("EntranceDoorLeft"), 270.0f, 0.01f);
  EXPECT_EQ(Count(h.SoundClips(), 12), 1);
}

TEST(Interact, TheSignsTurnDoesNotReleaseADoorTappedDuringIt) {
  Harness h(ReturningPlayer());
  ASSERT_TRUE(h.Start());
  StopSpawner();
  ASSERT_TRUE(h.Tap("DoorOpener")) << h.error;
  h.Frames(2);
  ASSERT_FALSE(Busy());
  ASSERT_TRUE(h.Tap("EntranceDoorRight")) << h.error;
  h.Frames(2);
  ASSERT_TRUE(Busy());
  // The sign's turn ends about here; the door's 0.4 s turn began after it and still runs.
  h.Wait(0.33f);
  EXPECT_TRUE(Busy());
  EXPECT_FALSE(InteractButton().gameObject()->activeInHierarchy());
  h.Wait(0.1f);
  EXPECT_FALSE(Busy());
}

// The HUD has no computer button: a player walks from the start to the desk with the stick, aims
// at its screen and taps Interact, and Esc closes the ordering screen again.
TEST(Interact, APlayerWalksFromTheStartToTheComputerAndOpensIt) {
  Harness h(ReturningPlayer());
  ASSERT_TRUE(h.Start());
  StopSpawner();
  EXPECT_EQ(eng::E().Find("OpenComputer", true), nullptr);
  const glm::vec3 screen = eng::E().Find("ComputerSwitch")->position();
  auto away = [&] {
    const glm::vec3 d = screen - h.Player()->position();
    return std::sqrt(d.x * d.x + d.z * d.z);
  };
  h.Axis("Vertical", 1.0f);
  for (int i = 0; i < 1200 && away() > 1.5f; ++i) {
    const glm::vec3 p = h.Player()->position();
    ASSERT_TRUE(h.AimAt({screen.x, p.y + 1.6f, screen.z})) << h.error;  // face the desk, level
    h.Frames(1);
  }
  h.Axis("Vertical", 0.0f);
  ASSERT_LE(away(), 1.5f) << "stuck at " << h.Player()->position().x << " " << h.Player()->position().z;

  ASSERT_TRUE(h.Aim("ComputerSwitch")) << h.error;
  h.Frames(1);
  ASSERT_EQ(h.State()["aimed"], "ComputerSwitch");
  ASSERT_TRUE(h.Press("InteractButton")) << h.error;
  h.Frames(2);
  EXPECT_TRUE(GlobalVariables::GlobalVariablesG->ComputerUI->activeSelf());
  EXPECT_EQ(h.State()["modal"], "ComputerUI");
  ASSERT_TRUE(h.Key("Escape"));
  EXPECT_FALSE(GlobalVariables::GlobalVariablesG->ComputerUI->activeSelf());
}

TEST(Interact, TheComputersScreenOpensTheOrderingScreen) {
  Harness h(ReturningPlayer());
  ASSERT_TRUE(h.Start());
  StopSpawner();
  ASSERT_TRUE(h.Teleport({-4.3f, 0.0f, -3.0f})) << h.error;
  h.Frames(1);
  ASSERT_FALSE(GlobalVariables::GlobalVariablesG->ComputerUI->activeSelf());
  ASSERT_TRUE(h.Tap("ComputerSwitch")) << h.error;
  h.Frames(2);
  EXPECT_TRUE(GlobalVariables::GlobalVariablesG->ComputerUI->activeSelf());
  EXPECT_FALSE(Busy());
}
