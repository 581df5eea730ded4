#include "shop_state/ToastStack.h"

#include <algorithm>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiModule.h"
#include "shop_state/Toast.h"

namespace {
// Fades the whole toast; its texts and images keep their own colours (a translucent strip stays
// translucent).
void SetAlpha(eng::GameObject* g, float a) {
  eng::CanvasGroup* group = g->GetComponent<eng::CanvasGroup>();
  if (!group) group = g->AddComponent<eng::CanvasGroup>();
  group->SetAlpha(a);
}
}  // namespace

void ToastStack::Update() {
  const double now = eng::E().time.time;
  std::vector<std::pair<eng::GameObject*, Toast*>> live;
  for (const eng::ObjRef& r : gameObject()->children()) {
    eng::GameObject* g = r.get();
    if (!g || g->IsDestroyed()) continue;
    Toast* t = g->GetComponent<Toast>();
    if (!t) continue;
    if (now - t->born >= double(lifeSeconds)) {
      eng::E().Destroy(g);
      continue;
    }
    live.push_back({g, t});
  }
  // Children are kept in creation order: the last ones are the newest and show.
  const bool overScreen = eng::E().Get<eng::UiModule>().TopModal() != nullptr;
  const size_t visible = size_t(std::max(0, overScreen ? std::min(maxVisible, maxOverScreen) : maxVisible));
  const size_t firstShown = live.size() > visible ? live.size() - visible : 0;
  for (size_t i = 0; i < live.size(); ++i) {
    auto [g, t] = live[i];
    const bool shown = i >= firstShown;
    if (g->activeSelf() != shown) g->SetActive(shown);
    const float age = float(now - t->born);
    const float fadeStart = lifeSeconds - fadeSeconds;
    SetAlpha(g, age <= fadeStart || fadeSeconds <= 0.0f ? 1.0f : std::clamp((lifeSeconds - age) / fadeSeconds, 0.0f, 1.0f));
  }
  // The newest on top; toasts of one frame (a burst) keep the order they were sent in.
  std::vector<std::pair<eng::GameObject*, Toast*>> column(live.begin() + std::ptrdiff_t(firstShown), live.end());
  std::stable_sort(column.begin(), column.end(), [](const auto& a, const auto& b) { return a.second->born > b.second->born; });
  const float top = overScreen ? -screenLift : 0.0f;
  for (size_t slot = 0; slot < column.size(); ++slot) {
    eng::GameObject* toast = column[slot].first;
    toast->SetLocalPosition({toast->localPosition.x, top + float(slot) * spacing, toast->localPosition.z});
  }
}
