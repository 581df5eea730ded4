// The day in the shop scene: its counters, the HUD clock under the shop name, the end-of-day
// summary `nextDay` (hidden until the day ends; on the HUD canvas, under the level-up popup), the
// loading overlay over the first seconds, and the debug panel's "End day".
#include "content/HudWidgets.h"
#include "content/ShopScene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shop_state/DailyStats.h"
#include "shop_state/DayFinalizerData.h"
#include "shop_state/DisableLoad.h"
#include "shop_state/GameClock.h"
#include "shop_state/GlobalVariables.h"

namespace content {

namespace {

constexpr glm::vec2 kTop{0.5f, 0.0f};

// The lower part of the screen, under the toasts' column: its lines in two columns.
void BuildSummary(ShopScene& s) {
  eng::GameObject* panel = AddPanel(s.hud.root, "nextDay", {0.5f, 0.5f}, {0.0f, 225.0f}, {1300.0f, 590.0f},
                                    {0.06f, 0.08f, 0.12f, 0.97f});
  panel->GetComponent<eng::Image>()->raycastTarget = true;  // taps on it never reach the look area
  AddLabel(panel, "DaySummaryTitle", "END OF DAY", kTop, {0.0f, 60.0f}, {800.0f, 80.0f}, 56.0f);
  DayFinalizerData* d = panel->AddComponent<DayFinalizerData>();
  int n = 0;
  auto line = [&](const char* name) {
    const float x = n < 3 ? -320.0f : 320.0f, y = 160.0f + 70.0f * float(n % 3);
    ++n;
    return eng::Ref<eng::Text>(AddLabel(panel, name, "", kTop, {x, y}, {600.0f, 60.0f}, 40.0f));
  };
  // The customers at the left, the money at the right.
  d->CustomerServed = line("CustomerServed");
  d->SatisfiedCustomer = line("SatisfiedCustomer");
  d->UnsatisfiedCustomer = line("UnsatisfiedCustomer");
  d->Profit = line("Profit");
  d->Rent = line("Rent");
  d->Utillity = line("Utillity");
  eng::Button* restart = AddButton(panel, "Restart", "Start next day", {0.5f, 1.0f}, {0.0f, -85.0f}, {460.0f, 120.0f});
  restart->onClick.AddPersistentListener(d, "Restart");
  panel->SetActive(false);
  s.globals->nextDay = panel;
}

void BuildLoadingOverlay(ShopScene& s) {
  // Over the HUD and the name panel, under the toasts; it takes no touches, so nothing waits for it.
  eng::GameObject* overlay = AddLoadingScreen(s.root, "LoadingOverlay", 15);
  eng::E().CreateObject("LoadingTimer", s.root)->AddComponent<DisableLoad>()->Load = overlay;
}

}  // namespace

void BuildDayCycle(ShopScene& s) {
  eng::E().CreateObject("DailyStats", s.root)->AddComponent<DailyStats>();
  eng::Text* clockText = AddLabel(s.hud.root, "ClockText", "08:00", kTop, {0.0f, 125.0f}, {220.0f, 50.0f}, 38.0f);
  clockText->gameObject()->AddComponent<GameClock>()->clockText = clockText;
  BuildSummary(s);
  BuildLoadingOverlay(s);
}

void BuildDebugEndDay(ShopScene& s) {
  eng::GameObject* panel = eng::E().Find("DebugPanel", true);
  if (!panel) return;
  // The day-end rule's two steps, so a day can be ended before customers exist.
  eng::Button* end = AddButton(panel, "DebugEndDay", "End day", {0.0f, 0.0f}, {1060.0f, 410.0f}, {300.0f, 120.0f});
  const eng::Ref<GlobalVariables> hub(s.globals);
  const eng::ObjRef panelRef = panel->self();
  end->onClick.AddPersistentListener([hub, panelRef] {
    if (GlobalVariables* g = hub.get()) {
      g->endDayActive = true;
      if (eng::GameObject* summary = g->nextDay.get()) summary->SetActive(true);
    }
    if (eng::GameObject* p = panelRef.get()) p->SetActive(false);  // out of the summary's way
  }, s.globals);
}

}  // namespace content
