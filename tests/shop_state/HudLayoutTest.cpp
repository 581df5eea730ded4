// The phone-size rule over every screen of the shop, walked in the UI model as the window draws
// it: at 800 x 360 (a phone in points) and at 1280 x 720, every shown text is at least 11 px
// tall, every pressable widget at least 40 x 40 px, no two pressable widgets overlap and nothing
// pressable lies off screen. A screen added later is held by the same walk.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <sstream>

#include "../stock/OrderTestSupport.h"
#include "engine/core/Guid.h"
#include "stock/BoxDataHolder.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiModule.h"

namespace {

constexpr float kMinTextPx = 11.0f;
constexpr float kMinTargetPx = 40.0f;

struct WindowSize {
  int w, h;
};

eng::Rect Intersect(const eng::Rect& a, const eng::Rect& b) {
  const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

std::string Path(const eng::GameObject* g) {
  std::string p = g->name;
  for (const eng::GameObject* q = g->parent().get(); q; q = q->parent().get()) p = q->name + "/" + p;
  return p;
}

template <class T>
const T* Enabled(const eng::GameObject* g) {
  const T* c = g->GetComponent<T>();
  return c && c->enabled() ? c : nullptr;
}

// Every breach of the rule on the screen as it stands, one line each.
std::vector<std::string> Breaches(WindowSize win) {
  const float sx = float(win.w) / eng::kReferenceWidth, sy = float(win.h) / eng::kReferenceHeight;
  const float u = std::min(sx, sy);
  auto& ui = eng::E().Get<eng::UiModule>();
  std::vector<std::string> out;
  auto say = [&](const eng::GameObject* g, const std::string& what) { out.push_back(Path(g) + ": " + what); };
  struct Target {
    const eng::GameObject* g;
    eng::Rect visible;
  };
  std::vector<Target> targets;
  for (const eng::UiModule::DrawItem& item : ui.DrawList()) {
    const eng::Rect visible = Intersect(item.rect, item.clip);
    if (visible.w <= 0.0f || visible.h <= 0.0f || item.alpha <= 0.0f) continue;
    const eng::GameObject* g = item.object;
    if (const eng::Text* t = Enabled<eng::Text>(g); t && !t->DrawText().empty() && t->fontSize * u < kMinTextPx)
      say(g, "text \"" + t->DrawText() + "\" is " + std::to_string(t->fontSize * u) + " px");
    // A field draws its text at half its height.
    if (Enabled<eng::InputField>(g) && item.rect.h * sy * 0.5f < kMinTextPx)
      say(g, "field text is " + std::to_string(item.rect.h * sy * 0.5f) + " px");
    const eng::Selectable* s = Enabled<eng::Selectable>(g);
    if (!s || !s->IsInteractable() || ui.WidgetAt(visible.center()) != s) continue;
    if (item.rect.w * sx < kMinTargetPx - 0.01f || item.rect.h * sy < kMinTargetPx - 0.01f)
      say(g, "target is " + std::to_string(item.rect.w * sx) + " x " + std::to_string(item.rect.h * sy) + " px");
    // In a scroll view a target may scroll out of sight, never out of the view's width.
    const eng::GameObject* view = g->parent().get();
    while (view && !Enabled<eng::ScrollView>(view)) view = view->parent().get();
    const eng::Rect bounds = view ? eng::RectTransform::ScreenRectOf(view) : eng::Rect::Screen();
    const float top = view ? item.rect.y : bounds.y, bottom = view ? item.rect.y + item.rect.h : bounds.y + bounds.h;
    const eng::Rect on = Intersect(item.rect, {bounds.x, top, bounds.w, bottom - top});
    const eng::Rect screen = Intersect(bounds, eng::Rect::Screen());
    if (on.w < item.rect.w - 0.5f || on.h < item.rect.h - 0.5f || screen.w < bounds.w - 0.5f || screen.h < bounds.h - 0.5f)
      say(g, "lies partly off screen");
    for (const Target& other : targets) {
      const eng::Rect both = Intersect(other.visible, visible);
      if (both.w > 0.5f && both.h > 0.5f) say(g, "overlaps " + Path(other.g));
    }
    targets.push_back({g, visible});
  }
  return out;
}

// Each screen a player can bring up, set up on a fresh shop.
struct Screen {
  const char* name;
  bool newSave;
  std::function<bool(Harness&)> show;
};

bool HideNamePanel(Harness&) {
  if (eng::GameObject* p = eng::E().Find("giveName", true)) p->SetActive(false);
  return true;
}

bool Tab(Harness& h, const std::string& type) { return OpenComputer(h) && OpenTab(h, type); }

bool BasketOpen(Harness& h) {
  if (!OpenComputer(h)) return false;
  for (const char* id : {"Cola", "Orange Juice", "Mineral Water"})
    if (!AddStock(h, Card("Beverages", id), 12)) return false;
  return h.Press("BasketButton");
}

// A stock box filled on the floor in front of the player, made as the spawner makes one.
bool AimedBox(Harness& h) {
  eng::GameObject* tmpl = eng::E().FindTemplate("StockBox");
  auto* t = tmpl->GetComponent<BoxDataHolder>();
  t->instiatedItem = true;
  t->UniqueID = eng::NewGuid();
  t->secretItemId = "Cola";
  t->secretAmount = 6;
  eng::E().Instantiate(tmpl, {0.0f, 0.4f, 1.6f}, tmpl->localRotation);
  h.Wait(1.0f);
  return h.Aim("StockBox") && (h.Frames(1), true);
}

bool CarriedBox(Harness& h) { return AimedBox(h) && h.Press("pickupButton") && (h.Wait(0.5f), true); }

const std::vector<Screen>& Screens() {
  static const std::vector<Screen> screens = {
      {"name panel", true, [](Harness&) { return true; }},
      {"loading overlay", false, [](Harness&) { return Shown("LoadingOverlay"); }},
      {"HUD", false, [](Harness& h) { return (h.Wait(5.5f), true); }},
      {"HUD aiming at a box", false, AimedBox},
      {"HUD carrying a box", false, CarriedBox},
      {"HUD with the eraser", false, [](Harness& h) { return h.Press("EraserButton"); }},
      {"HUD aiming at the computer", false, [](Harness& h) {
         return h.Teleport(kAtComputerDesk) && (h.Frames(1), h.Aim("ComputerSwitch")) && (h.Frames(1), true) &&
                GlobalVariables::GlobalVariablesG->Interact->activeInHierarchy();
       }},
      {"computer Beverages", false, [](Harness& h) { return Tab(h, "Beverages"); }},
      {"computer Snacks", false, [](Harness& h) { return Tab(h, "Snacks"); }},
      {"computer Fridge", false, [](Harness& h) { return Tab(h, "Fridge"); }},
      {"computer Household", false, [](Harness& h) { return Tab(h, "Household"); }},
      {"computer Frozen", false, [](Harness& h) { return Tab(h, "Frozen"); }},
      {"computer Furnitures", false, [](Harness& h) { return Tab(h, "Furnitures"); }},
      {"computer basket open", false, BasketOpen},
      {"debug panel", false, [](Harness& h) { return h.Press("DebugToggle"); }},
      {"settings", false, [](Harness& h) { return h.Press("SettingsButton"); }},
      {"cashier mode", false, [](Harness& h) { return h.Teleport({4.3f, 0.0f, -4.5f}) && (h.Frames(2), true); }},
      {"end-of-day summary", false, [](Harness& h) { return h.Press("DebugToggle") && h.Press("DebugEndDay"); }},
  };
  return screens;
}

TEST(HudLayout, EveryScreenFitsAPhone) {
  for (const Screen& screen : Screens()) {
    HarnessOptions o;
    o.returningPlayer = !screen.newSave;
    Harness h(o);
    ASSERT_TRUE(h.Start()) << h.error;
    if (!screen.newSave) HideNamePanel(h);
    ASSERT_TRUE(screen.show(h)) << screen.name << ": " << h.error;
    for (WindowSize win : {WindowSize{800, 360}, WindowSize{1280, 720}}) {
      std::ostringstream all;
      for (const std::string& b : Breaches(win)) all << "\n  " << b;
      EXPECT_TRUE(all.str().empty()) << screen.name << " at " << win.w << "x" << win.h << ":" << all.str();
    }
  }
}

}  // namespace
