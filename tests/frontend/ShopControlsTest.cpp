// The window's controls reach the shop's player: the desktop keys press the same virtual keys the
// controller reads, and a finger on a HUD move button works in the smallest window.
#include <gtest/gtest.h>

#include "content/harness/Harness.h"
#include "engine/core/Engine.h"
#include "engine/ui/RectTransform.h"
#include "frontend/WindowInput.h"

namespace fe {
namespace {

constexpr int kW = 800, kH = 360;

class ShopControls : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(h.Start()) << h.error;
    eng::E().log.echo = false;
    in.Begin(nullptr, kW, kH);
  }
  // Apply() has to come before the game frame, so that the shop reads the events handled so far.
  // Begin() then opens the gathering for the next frame.
  void Frame() {
    in.Apply();
    h.Frames(1);
    in.Begin(nullptr, kW, kH);
  }
  // Press and release fall in separate frames, so the game runs one frame with the key down.
  void Tap(SDL_Keycode k) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = k;
    in.Handle(e);
    Frame();
    e.type = SDL_KEYUP;
    in.Handle(e);
    Frame();
  }
  void Touch(Uint32 type, glm::vec2 ref) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = 7;
    // SDL gives finger positions as fractions of the window, so dividing by the reference size
    // hits the same HUD spot at any window size.
    e.tfinger.x = ref.x / eng::kReferenceWidth;
    e.tfinger.y = ref.y / eng::kReferenceHeight;
    in.Handle(e);
  }
  std::string Stance() { return h.State()["player"]["stance"]; }

  Harness h{ReturningPlayer()};
  WindowInput in;
};

TEST_F(ShopControls, StanceAndJumpKeysMoveThePlayer) {
  struct Case {
    SDL_Keycode key;
    const char* stance;
  };
  // Standing comes last so that the jump below starts from the ground upright.
  for (Case c : {Case{SDLK_c, "crouching"}, Case{SDLK_z, "crawling"}, Case{SDLK_x, "standing"}}) {
    SCOPED_TRACE(c.stance);
    Tap(c.key);
    h.Wait(1.0f);
    EXPECT_EQ(Stance(), c.stance);
  }
  Tap(SDLK_SPACE);
  // Read straight after the tap, with no wait as above, while the player is still off the ground.
  EXPECT_EQ(Stance(), "in air");
}

TEST_F(ShopControls, AFingerOnTheStanceButtonCrouchesInTheSmallestWindow) {
  const glm::vec2 at = eng::RectTransform::ScreenRectOf(eng::E().Find("StanceButton")).center();
  Touch(SDL_FINGERDOWN, at);
  Frame();
  Touch(SDL_FINGERUP, at);
  Frame();
  h.Wait(1.0f);
  EXPECT_EQ(Stance(), "crouching");
}

}  // namespace
}  // namespace fe
