/*
 * Checks where the UI model's images, texts and scroll bars land when DrawUi() turns them into
 * ImGui draw lists. Each test builds objects under a canvas, runs one ImGui frame and finds a
 * shape again by its exact vertex colour, so shapes that must be told apart need different
 * colours. Positions are given on the 1920x1080 reference screen, and the engine and the ImGui
 * context are made anew for each test.
 */
#include <gtest/gtest.h>

#include <imgui.h>

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "frontend/UiDrawer.h"

namespace fe {
namespace {

// Draws the UI model into ImGui's lists without a GPU and reads back where shapes landed.
class UiDrawerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::Engine::Reset().log.echo = false;
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    // Without a file name ImGui neither loads nor saves window settings, so runs don't affect each
    // other.
    io.IniFilename = nullptr;
    ImFont* f = io.Fonts->AddFontDefault();
    unsigned char* px;
    int w, h;
    // Asking for the pixels builds the font atlas. No renderer does it here, and ImGui needs a
    // built atlas before NewFrame(). The pixels themselves are not used.
    io.Fonts->GetTexDataAsRGBA32(&px, &w, &h);
    // One font fills all the slots, as these tests check places and colours, not typefaces.
    fonts = {f, f, f, f};
    canvas = eng::E().CreateObject("HUD");
    canvas->AddComponent<eng::Canvas>();
  }
  void TearDown() override { ImGui::DestroyContext(); }

  // The position is the centre of the box, measured from the parent's corner when the parent is
  // the canvas: {960, 540} with size {200, 100} covers 860..1060 by 490..590.
  eng::Image* Box(const char* name, eng::GameObject* parent, glm::vec2 pos, glm::vec2 size, eng::Color c) {
    eng::GameObject* g = eng::E().CreateObject(name, parent);
    g->AddComponent<eng::RectTransform>()->Place({0, 0}, pos, size);
    auto* img = g->AddComponent<eng::Image>();
    img->color = c;
    return img;
  }

  // Draws a frame of a w x h window; returns the bounds of the vertices in colour c (and their clip).
  struct Found {
    bool any = false;
    // The bounds start inside out, so the first matching vertex replaces both ends. They mean
    // something only when any is true.
    ImVec2 min{1e9f, 1e9f}, max{-1e9f, -1e9f};
    ImVec4 clip{0, 0, 0, 0};
  };
  Found Draw(int w, int h, eng::Color c) {
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = ImVec2(static_cast<float>(w), static_cast<float>(h));
    ImGui::NewFrame();
    ImDrawList* dl = ImGui::GetBackgroundDrawList();
    DrawUi(dl, fonts, UiScale::ForWindow(w, h), {}, 0.0);
    // Packed the way ImGui stores vertex colours, so the comparison below can be exact. Alpha
    // counts too: the same red at another opacity is not found.
    const ImU32 want = ImGui::ColorConvertFloat4ToU32({c.r, c.g, c.b, c.a});
    Found f;
    for (const ImDrawCmd& cmd : dl->CmdBuffer) {
      // Goes through the indices of each command, not the vertices alone, because the clip
      // rectangle belongs to the command. The clip kept is that of the last match.
      for (unsigned i = 0; i < cmd.ElemCount; ++i) {
        const ImDrawVert& v = dl->VtxBuffer[dl->IdxBuffer[static_cast<int>(cmd.IdxOffset + i)]];
        if (v.col != want) continue;
        f.any = true;
        f.min = {std::min(f.min.x, v.pos.x), std::min(f.min.y, v.pos.y)};
        f.max = {std::max(f.max.x, v.pos.x), std::max(f.max.y, v.pos.y)};
        f.clip = cmd.ClipRect;
      }
    }
    ImGui::EndFrame();
    return f;
  }

  Fonts fonts;
  eng::GameObject* canvas = nullptr;
};

const eng::Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1};

TEST_F(UiDrawerTest, RectanglesScaleFromTheReferenceScreenPerAxis) {
  Box("Panel", canvas, {960, 540}, {200, 100}, kRed);
  struct Case {
    int w, h;
    ImVec2 min, max;
  };
  // Each axis has its own factor: at 1280x720 both are 2/3, so 860 becomes 573.33, while at
  // 960x1080 x halves and y stays as it is.
  for (Case c : {Case{1920, 1080, {860, 490}, {1060, 590}}, Case{1280, 720, {573.33f, 326.67f}, {706.67f, 393.33f}},
                 Case{960, 1080, {430, 490}, {530, 590}}}) {
    Found f = Draw(c.w, c.h, kRed);
    ASSERT_TRUE(f.any) << c.w;
    EXPECT_NEAR(f.min.x, c.min.x, 0.05f) << c.w;
    EXPECT_NEAR(f.min.y, c.min.y, 0.05f) << c.w;
    EXPECT_NEAR(f.max.x, c.max.x, 0.05f) << c.w;
    EXPECT_NEAR(f.max.y, c.max.y, 0.05f) << c.w;
  }
}

TEST_F(UiDrawerTest, FillsGrowFromTheLeftOrTheBottomAndHiddenImagesAreNotDrawn) {
  eng::Image* bar = Box("Bar", canvas, {500, 500}, {400, 100}, kRed);
  bar->fill = eng::Image::Fill::Horizontal;
  // The bar covers 300..700 across, and a quarter of 400 leaves 300..400.
  bar->SetFillAmount(0.25f);
  Found f = Draw(1920, 1080, kRed);
  EXPECT_NEAR(f.min.x, 300, 0.05f);
  EXPECT_NEAR(f.max.x, 400, 0.05f);
  EXPECT_NEAR(f.max.y - f.min.y, 100, 0.05f);
  // The amount is still 0.25. The bar covers 450..550 down the screen, where y grows downwards, so
  // the bottom quarter is 525..550.
  bar->fill = eng::Image::Fill::Vertical;
  f = Draw(1920, 1080, kRed);
  EXPECT_NEAR(f.max.y, 550, 0.05f);
  EXPECT_NEAR(f.min.y, 525, 0.05f);
  EXPECT_NEAR(f.max.x - f.min.x, 400, 0.05f);
  bar->SetFillAmount(0.0f);
  EXPECT_FALSE(Draw(1920, 1080, kRed).any);
  // The fill is full again, so the next checks can fail to draw only through the inactive object,
  // and then only through the disabled component.
  bar->SetFillAmount(1.0f);
  bar->gameObject()->SetActive(false);
  EXPECT_FALSE(Draw(1920, 1080, kRed).any);
  bar->gameObject()->SetActive(true);
  bar->SetEnabled(false);
  EXPECT_FALSE(Draw(1920, 1080, kRed).any);
}

TEST_F(UiDrawerTest, ScrollViewClipsItsContent) {
  eng::Image* view = Box("View", canvas, {400, 400}, {200, 200}, kRed);  // 300..500 on both axes
  view->gameObject()->AddComponent<eng::ScrollView>();
  // The item is 500 wide in a view of 200, so it sticks out. The test reads the clip rectangle,
  // which is what cuts it off.
  Box("Item", view->gameObject(), {0, 0}, {500, 50}, kGreen);
  Found f = Draw(1920, 1080, kGreen);
  ASSERT_TRUE(f.any);
  EXPECT_NEAR(f.clip.x, 300, 0.05f);
  EXPECT_NEAR(f.clip.y, 300, 0.05f);
  EXPECT_NEAR(f.clip.z, 500, 0.05f);
  EXPECT_NEAR(f.clip.w, 500, 0.05f);
}

// A list's scroll bar shows over the list, never over a screen drawn above the list's (the
// loading overlay over the computer).
TEST_F(UiDrawerTest, AScrollBarStaysUnderALaterScreen) {
  eng::Image* view = Box("View", canvas, {400, 400}, {200, 200}, kRed);
  auto* scroll = view->gameObject()->AddComponent<eng::ScrollView>();
  eng::GameObject* content = scroll->MakeContent("Rows");
  Box("Row", content, {0, 0}, {200, 900}, kGreen);
  // Without this frame the content would have no height yet and the list no reason to show a bar.
  eng::E().Frame(1.0f / 60.0f);  // lays the list out: it is taller than the view
  eng::GameObject* top = eng::E().CreateObject("Overlay");
  top->AddComponent<eng::Canvas>()->sortOrder = 5;
  Box("Cover", top, {0, 0}, {1920, 1080}, {0, 0, 1, 1});

  // Draw() returns bounds, but this test needs the order of drawing, so it runs the frame itself.
  ImGuiIO& io = ImGui::GetIO();
  io.DisplaySize = ImVec2(1920.0f, 1080.0f);
  ImGui::NewFrame();
  ImDrawList* dl = ImGui::GetBackgroundDrawList();
  DrawUi(dl, fonts, UiScale::ForWindow(1920, 1080), {}, 0.0);
  const ImU32 bar = IM_COL32(255, 255, 255, 110), cover = ImGui::ColorConvertFloat4ToU32({0, 0, 1, 1});
  int barAt = -1, coverAt = -1;
  // Triangles are painted in index order, so the shape whose colour turns up first lies
  // underneath.
  for (int i = 0; i < dl->IdxBuffer.Size; ++i) {
    const ImU32 col = dl->VtxBuffer[dl->IdxBuffer[i]].col;
    if (col == bar && barAt < 0) barAt = i;
    if (col == cover && coverAt < 0) coverAt = i;
  }
  ImGui::EndFrame();
  ASSERT_GE(barAt, 0) << "the list shows its bar";
  ASSERT_GE(coverAt, 0);
  EXPECT_LT(barAt, coverAt) << "the bar is drawn before the screen above it";
}

TEST_F(UiDrawerTest, ACanvasGroupFadesTheImagesAndTextsBeneathIt) {
  eng::Image* panel = Box("Toast", canvas, {500, 500}, {400, 100}, {1, 0, 0, 0.8f});
  panel->gameObject()->AddComponent<eng::CanvasGroup>()->SetAlpha(0.5f);
  eng::GameObject* label = eng::E().CreateObject("Label", panel->gameObject());
  label->AddComponent<eng::RectTransform>()->Stretch();
  eng::Text* text = label->AddComponent<eng::Text>();
  text->text = "hello";
  text->color = kGreen;
  // The image's own alpha stays part of the look: 0.8 x 0.5.
  EXPECT_TRUE(Draw(1920, 1080, {1, 0, 0, 0.4f}).any);
  // The unfaded colour must be gone, or the panel would have been drawn twice.
  EXPECT_FALSE(Draw(1920, 1080, {1, 0, 0, 0.8f}).any);
  EXPECT_TRUE(Draw(1920, 1080, {0, 1, 0, 0.5f}).any);
  EXPECT_FALSE(Draw(1920, 1080, kGreen).any);
  // A sibling of the panel, not a child. Its opaque red differs from the panel's faded red, so a
  // match can come only from this box.
  Box("Outside", canvas, {1200, 500}, {100, 100}, kRed);
  EXPECT_TRUE(Draw(1920, 1080, kRed).any) << "only the group's subtree fades";
}

}  // namespace
}  // namespace fe
