// The price dialog and the build HUD at phone size: every pressable widget at least 110 x 130
// reference px, none over another, none over the context buttons' column or the move buttons.
#include <gtest/gtest.h>

#include "OrderTestSupport.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiModule.h"

namespace {

bool Overlap(const eng::Rect& a, const eng::Rect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// The shown pressable widgets under the named root.
std::vector<std::pair<std::string, eng::Rect>> Pressable(const std::string& root) {
  std::vector<std::pair<std::string, eng::Rect>> out;
  const eng::GameObject* top = eng::E().Find(root, true);
  for (const auto& item : eng::E().Get<eng::UiModule>().DrawList()) {
    if (!item.object->GetComponent<eng::Selectable>()) continue;
    for (const eng::GameObject* up = item.object; up; up = up->parent().get())
      if (up == top) {
        out.push_back({item.object->name, item.rect});
        break;
      }
  }
  return out;
}

}  // namespace

TEST(PriceAndBuildLayout, WidgetsAreLargeAndClearOfTheOtherButtons) {
  Harness h(ReturningPlayer());
  ASSERT_TRUE(h.Start()) << h.error;
  const eng::Rect contextColumn{1580.0f, 605.0f, 300.0f, 370.0f};
  const eng::Rect moveButtons{1255.0f, 695.0f, 300.0f, 300.0f};
  Hub().priceChangeUI->SetActive(true);
  Hub().ghostHUD->SetActive(true);
  Hub().ghostPlace->SetActive(true);
  auto widgets = Pressable("PriceDialog");
  EXPECT_EQ(widgets.size(), 16u) << "the field, confirm, close and 13 keys";
  const auto build = Pressable("BuildHUD");
  EXPECT_EQ(build.size(), 3u);
  widgets.insert(widgets.end(), build.begin(), build.end());
  for (size_t i = 0; i < widgets.size(); ++i) {
    const auto& [name, r] = widgets[i];
    EXPECT_GE(r.w, 110.0f) << name;
    EXPECT_GE(r.h, 130.0f) << name;
    EXPECT_FALSE(Overlap(r, contextColumn)) << name;
    EXPECT_FALSE(Overlap(r, moveButtons)) << name;
    for (size_t j = i + 1; j < widgets.size(); ++j) {
      // The dialog closes when build mode starts: the two never show together.
      const bool sameScreen = (i < 16) == (j < 16);
      if (sameScreen) {
        EXPECT_FALSE(Overlap(r, widgets[j].second)) << name << " over " << widgets[j].first;
      }
    }
  }
}
