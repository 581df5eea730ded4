/*
 * Checks the input layer from the side of a component that reads it once a frame. The tests write
 * keys and axes through TouchInput, then run frames in which Reader stores one sample each of what
 * it sees, and compare the samples by index. A write has to come before the frame meant to show
 * it. Key edges and look deltas last for one frame, while held keys and axes stay until changed.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/input/TouchInput.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiTestDriver.h"

namespace {

using eng::Engine;
using eng::TouchInput;

// Records what a per-frame reader sees, the way the player controller reads the layer.
class Reader : public eng::Behaviour<Reader> {
 public:
  struct Seen {
    bool down, held, up;
    float horizontal, mouseX;
  };
  std::vector<Seen> seen;
  void Update() override {
    seen.push_back({TouchInput::GetKeyDown("Jump"), TouchInput::GetKey("Jump"), TouchInput::GetKeyUp("Jump"),
                    TouchInput::GetAxis("Horizontal"), TouchInput::GetAxis("Mouse X")});
  }
};

class InputAxesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::Reset();
    reader = Engine::Get().CreateObject("Reader")->AddComponent<Reader>();
    Engine::Get().Frame(1.0f / 60.0f);  // the reader's first frame
    // Drops the sample of that first frame, so that seen[0] belongs to the test's own first frame.
    reader->seen.clear();
  }
  void TearDown() override { Engine::Reset(); }
  void Frame() { Engine::Get().Frame(1.0f / 60.0f); }
  Reader* reader = nullptr;
};

TEST_F(InputAxesTest, KeyEdgesLastOneFrame) {
  TouchInput::Get().Press("Jump");
  Frame();
  Frame();
  TouchInput::Get().Release("Jump");
  Frame();
  Frame();
  ASSERT_EQ(reader->seen.size(), 4u);
  EXPECT_TRUE(reader->seen[0].down && reader->seen[0].held && !reader->seen[0].up);
  EXPECT_TRUE(!reader->seen[1].down && reader->seen[1].held && !reader->seen[1].up);
  EXPECT_TRUE(!reader->seen[2].down && !reader->seen[2].held && reader->seen[2].up);
  EXPECT_TRUE(!reader->seen[3].down && !reader->seen[3].held && !reader->seen[3].up);
}

TEST_F(InputAxesTest, TapBetweenFramesShowsBothEdgesOnce) {
  TouchInput::Get().Press("Jump");
  TouchInput::Get().Release("Jump");
  TouchInput::Get().Press("Jump");  // pressing a held key again is no new edge
  TouchInput::Get().Release("Jump");
  Frame();
  Frame();
  // The tap is over before the frame, so held is false, yet both edges are kept until a frame has
  // shown them.
  EXPECT_TRUE(reader->seen[0].down && !reader->seen[0].held && reader->seen[0].up);
  EXPECT_TRUE(!reader->seen[1].down && !reader->seen[1].up);
  EXPECT_FALSE(TouchInput::GetKeyDown("Never written"));
}

TEST_F(InputAxesTest, HeldAxesStayAndLookDeltasLastOneFrame) {
  TouchInput::Get().SetAxis("Horizontal", -0.5f);
  TouchInput::Get().AddAxisDelta("Mouse X", 2.0f);
  TouchInput::Get().AddAxisDelta("Mouse X", 1.0f);  // several drags in one frame add up
  Frame();
  Frame();
  EXPECT_FLOAT_EQ(reader->seen[0].horizontal, -0.5f);
  // 2 + 1 = 3 in the first frame; the sum is then cleared, while the axis set with SetAxis keeps
  // -0.5.
  EXPECT_FLOAT_EQ(reader->seen[0].mouseX, 3.0f);
  EXPECT_FLOAT_EQ(reader->seen[1].horizontal, -0.5f);
  EXPECT_FLOAT_EQ(reader->seen[1].mouseX, 0.0f);
  EXPECT_FLOAT_EQ(TouchInput::GetAxis("Vertical"), 0.0f);
}

TEST_F(InputAxesTest, KeyPressedByOnScreenButtonIsSeenInTheSameFrame) {
  eng::GameObject* canvas = Engine::Get().CreateObject("Canvas");
  canvas->AddComponent<eng::Canvas>();
  eng::GameObject* jump = Engine::Get().CreateObject("JumpButton", canvas);
  jump->AddComponent<eng::Button>()->onClick.AddListener([] { TouchInput::Get().Press("Jump"); });
  // The driver runs frames itself, which is why samples exist although the test calls no Frame.
  ASSERT_TRUE(eng::UiTestDriver::Press("JumpButton"));
  ASSERT_FALSE(reader->seen.empty());
  // The press edge lasts one frame, so the last sample can show it only if the click was handled
  // earlier in that same frame, before Reader's Update.
  EXPECT_TRUE(reader->seen.back().down);
}

}  // namespace
