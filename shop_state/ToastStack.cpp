#include "shop_state/ToastStack.h"

#include <algorithm>

#include "engine/ui/CanvasGroup.h"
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
  // Children are kept in creation order: the last one is the newest.
  const int n = int(live.size());
  for (int i = 0; i < n; ++i) {
    auto [g, t] = live[size_t(i)];
    const int fromNewest = n - 1 - i;
    const bool shown = fromNewest < maxVisible;
    if (g->activeSelf() != shown) g->SetActive(shown);
    const float age = float(now - t->born);
    const float rise = riseDistance * std::clamp(age / lifeSeconds, 0.0f, 1.0f);
    g->localPosition.y = -float(fromNewest) * spacing - rise;
    const float fadeStart = lifeSeconds - fadeSeconds;
    SetAlpha(g, age <= fadeStart || fadeSeconds <= 0.0f ? 1.0f : std::clamp((lifeSeconds - age) / fadeSeconds, 0.0f, 1.0f));
  }
}
