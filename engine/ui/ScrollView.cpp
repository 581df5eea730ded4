/*
 * Keeps a scroll offset and moves the content object by its negative. Every change goes through
 * SetOffset, which clamps against MaxOffset. Apply repeats that with the stored offset, so content
 * that shrinks pulls the offset back into range.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/ui/ContentList.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiModule.h"

namespace eng {

void ScrollView::Awake() { Engine::Get().Get<UiModule>().Track(this); }

glm::vec2 ScrollView::MaxOffset() const {
  const GameObject* c = content.get();
  const GameObject* g = gameObject();
  if (!c || !g) return {0.0f, 0.0f};
  const Rect view = RectTransform::ScreenRectOf(g);
  const Rect inner = RectTransform::ScreenRectOf(c);
  // Content 500 high in a view of 200 can scroll by 300; content smaller than the view gives 0,
  // not a negative limit.
  return {std::max(0.0f, inner.w - view.w), std::max(0.0f, inner.h - view.h)};
}

void ScrollView::SetOffset(glm::vec2 o) {
  const glm::vec2 m = MaxOffset();
  offset_ = {horizontal ? std::clamp(o.x, 0.0f, m.x) : 0.0f, vertical ? std::clamp(o.y, 0.0f, m.y) : 0.0f};
  if (auto* rt = content ? content->GetComponent<RectTransform>() : nullptr) rt->SetAnchoredPosition(-offset_);
}

// With offset 100, a drag of -30 gives 130 and places the content at -130.
void ScrollView::ScrollBy(glm::vec2 delta) { SetOffset(offset_ - delta); }

void ScrollView::SetNormalizedPosition(float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  SetOffset(MaxOffset() * t);
}

void ScrollView::Apply() { SetOffset(offset_); }

GameObject* ScrollView::MakeContent(const char* name) {
  GameObject* c = Engine::Get().CreateObject(name, gameObject());
  auto* rt = c->AddComponent<RectTransform>();
  rt->anchorMin = {0.0f, 0.0f};
  rt->anchorMax = {1.0f, 0.0f};
  rt->pivot = {0.0f, 0.0f};
  rt->sizeDelta = {0.0f, 0.0f};
  c->AddComponent<ContentList>();
  content = c;
  return c;
}

}  // namespace eng
