#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace eng {

glm::vec2 RectTransform::anchoredPosition() const {
  const GameObject* g = gameObject();
  return g ? glm::vec2(g->localPosition.x, g->localPosition.y) : glm::vec2(0.0f);
}

void RectTransform::SetAnchoredPosition(glm::vec2 p) {
  if (GameObject* g = gameObject()) {
    g->SetLocalPosition({p.x, p.y, g->localPosition.z});
  }
}

void RectTransform::Stretch() {
  anchorMin = {0.0f, 0.0f};
  anchorMax = {1.0f, 1.0f};
  sizeDelta = {0.0f, 0.0f};
  SetAnchoredPosition({0.0f, 0.0f});
}

void RectTransform::Place(glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
  anchorMin = anchorMax = anchor;
  sizeDelta = size;
  SetAnchoredPosition(position);
}

namespace {

// The parent's rectangle, or the screen at a canvas or at the top.
Rect ParentRect(const GameObject* obj) {
  if (obj->GetComponent<Canvas>()) return Rect::Screen();
  const GameObject* p = obj->parent().get();
  return p ? RectTransform::ScreenRectOf(p) : Rect::Screen();
}

// The product of the ancestors' scales below the canvas: fixed sizes and offsets shrink with a
// scaled parent as its rectangle does.
glm::vec2 InheritedScale(const GameObject* obj) {
  glm::vec2 s{1.0f};
  if (obj->GetComponent<Canvas>()) return s;
  for (const GameObject* p = obj->parent().get(); p && !p->GetComponent<Canvas>(); p = p->parent().get())
    s *= glm::vec2(p->localScale.x, p->localScale.y);
  return s;
}

}  // namespace

Rect RectTransform::ScreenRect() const {
  const GameObject* g = gameObject();
  if (!g) return {};
  const Rect pr = ParentRect(g);
  const glm::vec2 pMin{pr.x + anchorMin.x * pr.w, pr.y + anchorMin.y * pr.h};
  const glm::vec2 pMax{pr.x + anchorMax.x * pr.w, pr.y + anchorMax.y * pr.h};
  const glm::vec2 inherited = InheritedScale(g);
  const glm::vec2 scale{g->localScale.x, g->localScale.y};
  // The anchors' span already carries the parent's scale; own scale applies about the pivot.
  const glm::vec2 size = (pMax - pMin) + sizeDelta * inherited;
  const glm::vec2 anchorRef = pMin + (pMax - pMin) * pivot;
  const glm::vec2 pivotPos = anchorRef + anchoredPosition() * inherited;
  const glm::vec2 scaled = size * scale;
  return {pivotPos.x - pivot.x * scaled.x, pivotPos.y - pivot.y * scaled.y, scaled.x, scaled.y};
}

Rect RectTransform::ScreenRectOf(const GameObject* obj) {
  if (!obj) return Rect::Screen();
  if (obj->GetComponent<Canvas>()) return Rect::Screen();
  if (const auto* rt = obj->GetComponent<RectTransform>()) return rt->ScreenRect();
  return ParentRect(obj);
}

}  // namespace eng
