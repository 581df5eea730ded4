// The sprites the HUD names, as a headless run keeps them (the window draws what they name): the
// held tool's button and the open tab look selected, and the item pictures follow the item on
// its card, its basket line and the aimed box's panel.
#include <gtest/gtest.h>

#include <map>

#include "../stock/OrderTestSupport.h"
#include "engine/ui/Image.h"

namespace {

// "parent/object" -> sprite of the shown images (the last one of a name wins).
std::map<std::string, std::string> Sprites(Harness& h) {
  std::map<std::string, std::string> out;
  const nlohmann::json state = h.State();
  for (const auto& s : state["sprites"]) out[s["object"].get<std::string>()] = s["sprite"].get<std::string>();
  return out;
}

TEST(HudSprites, TheHeldToolsButtonLooksSelected) {
  Harness h(ReturningPlayer());
  ASSERT_TRUE(h.Start()) << h.error;
  struct Step {
    const char* press;
    const char* eraser;
    const char* hand;
  };
  for (const Step& s : {Step{"", "tool_idle", "tool_held"}, Step{"EraserButton", "tool_held", "tool_idle"},
                        Step{"EmptyHand", "tool_idle", "tool_held"}}) {
    SCOPED_TRACE(s.press);
    if (*s.press) {
      ASSERT_TRUE(h.Press(s.press)) << h.error;
    }
    h.Frames(1);
    auto sprites = Sprites(h);
    EXPECT_EQ(sprites["EraserButton/HeldMark"], s.eraser);
    EXPECT_EQ(sprites["EmptyHand/HeldMark"], s.hand);
  }
}

TEST(HudSprites, TheOpenTabLooksSelectedAndPicturesFollowTheItem) {
  Harness h(ReturningPlayer());
  ASSERT_TRUE(h.Start()) << h.error;
  ASSERT_TRUE(OpenComputer(h)) << h.error;
  auto sprites = Sprites(h);
  EXPECT_EQ(sprites["Tab Beverages/SideBar"], "tab_active");
  EXPECT_EQ(sprites["Tab Snacks/SideBar"], "tab_inactive");
  ASSERT_TRUE(OpenTab(h, "Snacks")) << h.error;
  sprites = Sprites(h);
  EXPECT_EQ(sprites["Tab Beverages/SideBar"], "tab_inactive");
  EXPECT_EQ(sprites["Tab Snacks/SideBar"], "tab_active");

  ASSERT_TRUE(AddStock(h, Card("Snacks", "Chocolate Bar"), 2)) << h.error;
  ASSERT_TRUE(h.Press("BasketButton")) << h.error;
  sprites = Sprites(h);
  EXPECT_EQ(sprites["BasketLine/ItemImage"], "chocolate");
  EXPECT_EQ(Card("Snacks", "Chocolate Bar")->ItemImage->sprite, "chocolate");
}

}  // namespace
