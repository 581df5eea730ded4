/*
 * Compares its tool with InventoryHandler's statics each frame, so the mark follows the hand
 * without being notified.
 */
#include "player/ToolButtonMark.h"

#include "engine/ui/Image.h"
#include "player/InventoryHandler.h"

bool ToolButtonMark::Held() const {
  if (tool.empty()) return !InventoryHandler::holdingSomething;
  return InventoryHandler::holdingSomething && InventoryHandler::currentInventoryItem == tool;
}

void ToolButtonMark::Update() {
  if (eng::Image* m = mark.get()) m->sprite = sprites[Held() ? 1 : 0];
}
