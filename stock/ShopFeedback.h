#pragma once
// Toasts and sounds through the scene hub's services, for the stock code. A missing service is
// logged by the caller's name and the rest of the operation goes on.
#include <string>

#include "engine/core/Log.h"
#include "shop_state/GlobalVariables.h"
#include "shop_state/NotificationHandler.h"
#include "shop_state/SFXHandler.h"

namespace stock {

inline void Toast(const std::string& text) {
  GlobalVariables* g = GlobalVariables::GlobalVariablesG.get();
  if (NotificationHandler* n = g ? g->notificationHandler.get() : nullptr)
    n->ShowNotification(text);
  else
    eng::Log::Error("no toast service on the hub; \"" + text + "\" not shown");
}

inline void PlaySfx(int clip) {
  GlobalVariables* g = GlobalVariables::GlobalVariablesG.get();
  if (SFXHandler* s = g ? g->sfxHandler.get() : nullptr)
    s->playSFX(clip);
  else
    eng::Log::Error("no sound service on the hub; clip " + std::to_string(clip) + " not played");
}

inline GlobalVariables* Hub() { return GlobalVariables::GlobalVariablesG.get(); }

}  // namespace stock
