/*
 * Feeds made-up SDL events to WindowInput and checks what reaches the game and the UI. Events are
 * handed to Handle() between frames, Apply() passes them on, and the engine frame then runs clicks
 * and scripts. A probe component records what a script sees during that frame, since look drags
 * and key edges last just one frame, while the move axes can be read afterwards. The tests cover
 * keys, stick, look, HUD clicks, a focused text field and a modal screen, mostly where two of them
 * compete for the same input.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "engine/core/Engine.h"
#include "engine/input/TouchInput.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ModalScreen.h"
#include "engine/ui/RectTransform.h"
#include "frontend/WindowInput.h"

namespace fe {
namespace {

using eng::TouchInput;

// Reads the input the way game code does: during the frame.
class Probe : public eng::Behaviour<Probe> {
 public:
  // Overwrites the last frame's record, so a test sees the edges of the latest frame alone. Names
  // appear in the order of this list, not in the order of the presses.
  void Update() override {
    look = {TouchInput::GetAxis("Mouse X"), TouchInput::GetAxis("Mouse Y")};
    down.clear();
    up.clear();
    for (const char* k : {"LeftShift", "Space", "C", "W", "Run", "Jump", "Crouch", "Stand", "Crawl"}) {
      if (TouchInput::GetKeyDown(k)) down += std::string(k) + " ";
      if (TouchInput::GetKeyUp(k)) up += std::string(k) + " ";
    }
  }
  glm::vec2 look{0};
  std::string down, up;
};

// A window the size of the reference screen, with one button at the top right.
class WindowInputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::Engine::Reset().log.echo = false;
    eng::GameObject* canvas = eng::E().CreateObject("HUD");
    canvas->AddComponent<eng::Canvas>();
    eng::GameObject* b = eng::E().CreateObject("Btn", canvas);
    // Covers 1600..1800 by 50..150, so the tests' touches at (1750, 120) land on it.
    b->AddComponent<eng::RectTransform>()->Place({0, 0}, {1700, 100}, {200, 100});
    b->AddComponent<eng::Image>();
    b->AddComponent<eng::Button>()->onClick.AddListener([this] { ++clicks; });
    eng::GameObject* f = eng::E().CreateObject("Field", canvas);
    // Covers 1050..1350 by 60..140.
    f->AddComponent<eng::RectTransform>()->Place({0, 0}, {1200, 100}, {300, 80});
    field = f->AddComponent<eng::InputField>();
    probe = eng::E().CreateObject("Probe")->AddComponent<Probe>();
    // Comes last so that a test can hand in events at once.
    Begin();
  }
  void Begin() { in.Begin(nullptr, 1920, 1080); }
  // Apply() must come before the engine frame, or scripts would see the events a frame late.
  // Begin() then starts collecting for the next one.
  void Frame() {
    in.Apply();
    eng::E().Frame(1.0f / 60.0f);
    Begin();
  }
  static SDL_Event Key(SDL_Keycode k, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.sym = k;
    return e;
  }
  static SDL_Event Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event e{};
    e.type = type;
    // SDL_Event is a union, so the coordinates must go into the member that belongs to the type.
    if (type == SDL_MOUSEMOTION) {
      e.motion.x = x;
      e.motion.y = y;
    } else {
      e.button.button = button;
      e.button.x = x;
      e.button.y = y;
    }
    return e;
  }
  // Takes window pixels and divides them, because SDL reports fingers as fractions of the window.
  static SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x / 1920.0f;
    e.tfinger.y = y / 1080.0f;
    return e;
  }
  glm::vec2 MoveAxes() const { return {TouchInput::GetAxis("Horizontal"), TouchInput::GetAxis("Vertical")}; }

  WindowInput in;
  eng::InputField* field = nullptr;
  Probe* probe = nullptr;
  int clicks = 0;
};

TEST_F(WindowInputTest, KeysMoveAtMostFullSpeedAlsoWithTheStick) {
  struct Case {
    std::vector<SDL_Keycode> keys;
    glm::vec2 move;
  };
  // One over the square root of two: a diagonal of length 1.
  const float d = 0.70710677f;
  // Two directions together are cut back to length 1, and opposite keys cancel out.
  const Case cases[] = {{{SDLK_w}, {0, 1}},
                        {{SDLK_w, SDLK_d}, {d, d}},
                        {{SDLK_UP, SDLK_LEFT}, {-d, d}},
                        {{SDLK_s, SDLK_a}, {-d, -d}},
                        {{SDLK_a, SDLK_d}, {0, 0}},
                        {{SDLK_DOWN}, {0, -1}}};
  for (const Case& c : cases) {
    for (SDL_Keycode k : c.keys) in.Handle(Key(k, true));
    Frame();
    EXPECT_NEAR(MoveAxes().x, c.move.x, 1e-5f);
    EXPECT_NEAR(MoveAxes().y, c.move.y, 1e-5f);
    // Every key goes up again, so no case starts with one held from the case before.
    for (SDL_Keycode k : c.keys) in.Handle(Key(k, false));
    Frame();
    EXPECT_EQ(MoveAxes(), glm::vec2(0, 0));
  }
  // Stick pushed right and W held: still no faster than full speed.
  const glm::vec2 base = in.controls().baseCentre();
  in.Handle(Finger(SDL_FINGERDOWN, 3, base.x, base.y));
  // Far beyond the stick's radius, so it counts as fully right. With W the sum is (1, 1), which is
  // cut back to (d, d).
  in.Handle(Finger(SDL_FINGERMOTION, 3, base.x + 500, base.y));
  in.Handle(Key(SDLK_w, true));
  Frame();
  EXPECT_NEAR(glm::length(MoveAxes()), 1.0f, 1e-5f);
  EXPECT_NEAR(MoveAxes().x, d, 1e-5f);
}

// While the scene hides its touch rig the stick takes no finger and lets go of one it held; the
// keyboard still moves.
TEST_F(WindowInputTest, AHiddenTouchRigTakesNoTouches) {
  const glm::vec2 base = in.controls().baseCentre();
  in.Handle(Finger(SDL_FINGERDOWN, 3, base.x, base.y));
  in.Handle(Finger(SDL_FINGERMOTION, 3, base.x + 500, base.y));
  Frame();
  EXPECT_NEAR(MoveAxes().x, 1.0f, 1e-5f);
  TouchInput::Get().controlsShown = false;
  // No finger event comes in between: hiding the rig alone ends the hold.
  Frame();
  EXPECT_EQ(MoveAxes(), glm::vec2(0, 0));
  in.Handle(Finger(SDL_FINGERUP, 3, base.x + 500, base.y));
  in.Handle(Finger(SDL_FINGERDOWN, 4, base.x, base.y));
  // A new finger pushes the stick spot upwards. The exact (1, 0) below shows that only the D key
  // counts.
  in.Handle(Finger(SDL_FINGERMOTION, 4, base.x, base.y - 500));
  in.Handle(Key(SDLK_d, true));
  Frame();
  EXPECT_EQ(MoveAxes(), glm::vec2(1, 0));
}

// With the stick hidden (the cashier view) a finger on the stick looks instead of walking.
TEST_F(WindowInputTest, AHiddenStickLeavesTheLookToEveryTouch) {
  TouchInput::Get().stickShown = false;
  const glm::vec2 base = in.controls().baseCentre();
  in.Handle(Finger(SDL_FINGERDOWN, 3, base.x, base.y));
  in.Handle(Finger(SDL_FINGERMOTION, 3, base.x + 50, base.y));
  Frame();
  EXPECT_EQ(MoveAxes(), glm::vec2(0, 0));
  // The same drag to the right that would push a visible stick now turns the view.
  EXPECT_GT(probe->look.x, 0.0f);
  TouchInput::Get().stickShown = true;
}

TEST_F(WindowInputTest, KeysPressVirtualKeysByNameForOneFrameEdge) {
  in.Handle(Key(SDLK_LSHIFT, true));
  in.Handle(Key(SDLK_SPACE, true));
  in.Handle(Key(SDLK_c, true));
  Frame();
  // Each key presses its own name and the action tied to it: LeftShift with Run, Space with Jump,
  // C with Crouch.
  EXPECT_EQ(probe->down, "LeftShift Space C Run Jump Crouch ");
  in.Handle(Key(SDLK_c, false));
  in.Handle(Key(SDLK_x, true));
  in.Handle(Key(SDLK_z, true));
  Frame();
  // Shift and Space are still held but missing here, since a press is reported in its first frame
  // only.
  EXPECT_EQ(probe->down, "Stand Crawl ");
  EXPECT_EQ(probe->up, "C Crouch ");
  SDL_Event repeat = Key(SDLK_SPACE, true);
  // SDL marks the repeated key-downs of a held key this way. Space stays down throughout, so
  // neither edge may show.
  repeat.key.repeat = 1;
  in.Handle(repeat);  // auto-repeat is no new press
  Frame();
  EXPECT_EQ(probe->down, "");
  EXPECT_TRUE(TouchInput::GetKey("Space"));
  in.Handle(Key(SDLK_SPACE, false));
  Frame();
  EXPECT_EQ(probe->up, "Space Jump ");
  EXPECT_FALSE(TouchInput::GetKey("Space"));
}

TEST_F(WindowInputTest, TouchOnTheHudClicksAndDoesNotLook) {
  in.Handle(Finger(SDL_FINGERDOWN, 1, 1750, 120));
  // The finger began on the button, so its drag belongs to the HUD. It also stays inside the
  // button, and the click comes with the release.
  in.Handle(Finger(SDL_FINGERMOTION, 1, 1760, 110));
  Frame();
  EXPECT_EQ(probe->look, glm::vec2(0, 0));
  in.Handle(Finger(SDL_FINGERUP, 1, 1760, 110));
  Frame();
  EXPECT_EQ(clicks, 1);
  // The same drag beside the button looks around instead, and clicks nothing.
  in.Handle(Finger(SDL_FINGERDOWN, 2, 1500, 600));
  in.Handle(Finger(SDL_FINGERMOTION, 2, 1520, 590));
  Frame();
  EXPECT_NEAR(probe->look.x, 20 * WindowInput::kLookScale, 1e-5f);
  // From 600 to 590 is up the screen, which counts as a positive look.
  EXPECT_NEAR(probe->look.y, 10 * WindowInput::kLookScale, 1e-5f);
  Frame();  // look deltas last one frame
  EXPECT_EQ(probe->look, glm::vec2(0, 0));
  in.Handle(Finger(SDL_FINGERUP, 2, 1520, 590));
  Frame();
  EXPECT_EQ(clicks, 1);
}

TEST_F(WindowInputTest, StickFingerAndButtonFingerAtOnce) {
  const glm::vec2 base = in.controls().baseCentre();
  in.Handle(Finger(SDL_FINGERDOWN, 1, base.x, base.y));
  in.Handle(Finger(SDL_FINGERMOTION, 1, base.x, base.y - 1000));
  // The tap begins and ends before Apply(), yet it still clicks, and the stick finger keeps its
  // own hold.
  in.Handle(Finger(SDL_FINGERDOWN, 2, 1750, 120));
  in.Handle(Finger(SDL_FINGERUP, 2, 1750, 120));
  Frame();
  EXPECT_EQ(clicks, 1);
  EXPECT_NEAR(MoveAxes().y, 1.0f, 1e-5f);
}

TEST_F(WindowInputTest, RightMouseLooksOverTheHudAndLeftClicks) {
  // The whole drag falls within one frame and starts on the button. It still turns the view by 10
  // to the left and clicks nothing.
  in.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 1750, 120, SDL_BUTTON_RIGHT));
  in.Handle(Mouse(SDL_MOUSEMOTION, 1740, 120));
  in.Handle(Mouse(SDL_MOUSEBUTTONUP, 1740, 120, SDL_BUTTON_RIGHT));
  Frame();
  EXPECT_NEAR(probe->look.x, -10 * WindowInput::kLookScale, 1e-5f);
  EXPECT_EQ(clicks, 0);
  in.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 1750, 120));
  in.Handle(Mouse(SDL_MOUSEBUTTONUP, 1750, 120));
  Frame();
  EXPECT_EQ(clicks, 1);
}

TEST_F(WindowInputTest, FocusedFieldTakesTheKeyboard) {
  in.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 1250, 120));
  in.Handle(Mouse(SDL_MOUSEBUTTONUP, 1250, 120));
  Frame();
  ASSERT_TRUE(field->isFocused());
  // A typed letter reaches the program twice, as a key press and as text. The field takes the
  // text, and the key press must not walk.
  in.Handle(Key(SDLK_w, true));
  SDL_Event t{};
  t.type = SDL_TEXTINPUT;
  std::strcpy(t.text.text, "w2");
  in.Handle(t);
  // Works on the text sent just before it, so "w2" ends as "w".
  in.Handle(Key(SDLK_BACKSPACE, true));
  Frame();
  EXPECT_EQ(field->text(), "w");
  EXPECT_EQ(MoveAxes(), glm::vec2(0, 0));
  EXPECT_EQ(probe->down, "");
  // Enter ends the edit; then W walks again.
  in.Handle(Key(SDLK_RETURN, true));
  Frame();
  EXPECT_FALSE(field->isFocused());
  // A new press without a release in between. It walks now that no field has the focus.
  in.Handle(Key(SDLK_w, true));
  Frame();
  EXPECT_EQ(MoveAxes(), glm::vec2(0, 1));
}

}  // namespace
}  // namespace fe

namespace fe {
namespace {

// A full-screen modal screen over the HUD: the keys, the stick and a look drag move nothing, and
// Esc or a phone's back key presses its close button.
TEST_F(WindowInputTest, AModalScreenTakesTheInputAndEscOrBackClosesIt) {
  // Runs twice, as SDLK_AC_BACK is the back key of a phone. Each pass builds its own screen and
  // removes it at the end.
  for (SDL_Keycode back : {SDLK_ESCAPE, SDLK_AC_BACK}) {
    SCOPED_TRACE(SDL_GetKeyName(back));
    eng::GameObject* canvas = eng::E().CreateObject("ScreenCanvas");
    canvas->AddComponent<eng::Canvas>()->sortOrder = 5;
    eng::GameObject* screen = eng::E().CreateObject("Screen", canvas);
    screen->AddComponent<eng::RectTransform>()->Stretch();
    // Makes the whole screen a target, so pointers don't reach the HUD below.
    screen->AddComponent<eng::Image>()->raycastTarget = true;
    eng::GameObject* close = eng::E().CreateObject("Close", screen);
    close->AddComponent<eng::RectTransform>()->Place({0, 0}, {1800, 60}, {200, 120});
    auto* button = close->AddComponent<eng::Button>();
    // Hides the screen but keeps the object, so the test can still ask whether it is active.
    button->onClick.AddListener([screen] { screen->SetActive(false); });
    screen->AddComponent<eng::ModalScreen>()->closeButton = button;
    // Runs a frame with the screen up before any input is sent.
    Frame();

    // W stays down until the end of the pass, so the walk after closing comes from the held key,
    // not from a new press.
    in.Handle(Key(SDLK_w, true));
    in.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 1500, 600, SDL_BUTTON_RIGHT));
    in.Handle(Mouse(SDL_MOUSEMOTION, 1540, 580));
    Frame();
    EXPECT_EQ(probe->look, glm::vec2(0, 0));
    EXPECT_EQ(MoveAxes(), glm::vec2(0, 0));
    // Ends the look drag, so it can't carry on once the screen is gone.
    in.Handle(Mouse(SDL_MOUSEBUTTONUP, 1540, 580, SDL_BUTTON_RIGHT));

    in.Handle(Key(back, true));
    Frame();
    EXPECT_FALSE(screen->activeSelf());
    in.Handle(Key(back, false));
    Frame();
    EXPECT_EQ(MoveAxes(), glm::vec2(0, 1)) << "the held key walks again";
    // Lets go of W and removes the canvas, so the next pass starts with no key held and no older
    // screen.
    in.Handle(Key(SDLK_w, false));
    eng::E().Destroy(canvas);
    Frame();
  }
}

}  // namespace
}  // namespace fe
