/*
 * Places the shown children in one pass and measures the space they take. The list's own rectangle
 * is read first, since it sets the cross size and the grid's column count. Only then may the
 * measured size be written back to it.
 */
#include "engine/ui/ContentList.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiModule.h"

namespace eng {

void ContentList::Awake() { Engine::Get().Get<UiModule>().Track(this); }

void ContentList::Layout() {
  GameObject* g = gameObject();
  if (!g) return;
  auto* self = g->GetComponent<RectTransform>();
  // Own size in unscaled reference units.
  const Rect own = RectTransform::ScreenRectOf(g);
  // A scale of 0 counts as 1 here, so the divisions below stay finite.
  const glm::vec2 ownScale{g->localScale.x != 0.0f ? g->localScale.x : 1.0f, g->localScale.y != 0.0f ? g->localScale.y : 1.0f};
  const float width = own.w / ownScale.x;
  const float height = own.h / ownScale.y;
  const float innerW = std::max(0.0f, width - padding.x - padding.z);
  const float innerH = std::max(0.0f, height - padding.y - padding.w);

  int cols = columns;
  // The last column needs no spacing after it, so one is added to the width: 620 wide with cells
  // of 200 and spacing 10 gives 630 / 210 = 3 columns.
  if (kind == Kind::Grid && cols <= 0)
    cols = std::max(1, int(std::floor((innerW + spacing) / std::max(1.0f, cellSize.x + spacing))));

  float x = padding.x, y = padding.y, maxX = 0.0f, maxY = 0.0f;
  int index = 0;
  for (const ObjRef& ch : g->children()) {
    GameObject* c = ch.get();
    // Skipped children do not advance index or the cursor, so they leave no gap.
    if (!c || !c->activeSelf() || c->IsDestroyed()) continue;
    auto* rt = c->GetComponent<RectTransform>();
    if (!rt) rt = c->AddComponent<RectTransform>();
    // With equal anchors sizeDelta is the child's size, and with a zero pivot its position is its
    // top-left corner.
    rt->anchorMin = rt->anchorMax = {0.0f, 0.0f};
    rt->pivot = {0.0f, 0.0f};
    switch (kind) {
      case Kind::Vertical:
        if (controlCrossSize) rt->sizeDelta.x = innerW;
        rt->SetAnchoredPosition({padding.x, y});
        y += rt->sizeDelta.y + spacing;
        maxX = std::max(maxX, padding.x + rt->sizeDelta.x);
        // Drops the spacing after the last item: two items 50 high with spacing 10 and no padding
        // leave y at 120 and maxY at 110.
        maxY = y - spacing;
        break;
      case Kind::Horizontal:
        if (controlCrossSize) rt->sizeDelta.y = innerH;
        rt->SetAnchoredPosition({x, padding.y});
        x += rt->sizeDelta.x + spacing;
        maxX = x - spacing;
        maxY = std::max(maxY, padding.y + rt->sizeDelta.y);
        break;
      case Kind::Grid: {
        const int col = index % cols;
        const int row = index / cols;
        rt->sizeDelta = cellSize;
        const float px = padding.x + float(col) * (cellSize.x + spacing);
        const float py = padding.y + float(row) * (cellSize.y + spacing);
        rt->SetAnchoredPosition({px, py});
        maxX = std::max(maxX, px + cellSize.x);
        maxY = std::max(maxY, py + cellSize.y);
        break;
      }
    }
    ++index;
  }
  contentSize_ = {maxX + padding.z, maxY + padding.w};
  // Without items maxX and maxY are still 0 and lack the left and top padding.
  if (index == 0) contentSize_ = {padding.x + padding.z, padding.y + padding.w};
  if (fitContent && self) {
    if (kind == Kind::Horizontal) self->sizeDelta.x = contentSize_.x;
    else self->sizeDelta.y = contentSize_.y;
  }
}

}  // namespace eng
