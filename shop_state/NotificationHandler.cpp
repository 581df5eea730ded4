/*
 * Creates a toast from a template under a container, writes the text into the copy's label and
 * plays a sound through the hub's SFXHandler. The toast and the sound are handled independently,
 * so when one fails with a logged error the other is still attempted.
 */
#include "shop_state/NotificationHandler.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "shop_state/GlobalVariables.h"
#include "shop_state/SFXHandler.h"

void NotificationHandler::ShowNotification(const std::string& text) {
  eng::Log::Info("Toast: " + text);
  eng::GameObject* tmpl = notifyPrefab.get();
  eng::RectTransform* content = notifyContent.get();
  if (!tmpl || !content) {
    eng::Log::Error("NotificationHandler: the toast template or its container is missing; \"" + text + "\" not shown");
  } else if (eng::GameObject* toast = eng::E().Instantiate(tmpl, content->gameObject())) {
    // Each step down the hierarchy is null-checked. If the label is not found, the toast has
    // already been created and stays, without the message.
    eng::GameObject* first = toast->GetChild(0);
    eng::GameObject* labelObj = first ? first->GetChild(0) : nullptr;
    eng::Text* label = labelObj ? labelObj->GetComponent<eng::Text>() : nullptr;
    if (label)
      label->text = text;
    else
      eng::Log::Error("NotificationHandler: the toast template has no label at its first child's first child");
  }
  GlobalVariables* g = GlobalVariables::GlobalVariablesG.get();
  if (SFXHandler* sfx = g ? g->sfxHandler.get() : nullptr)
    sfx->playSFX(5);
  else
    eng::Log::Error("NotificationHandler: no sound service on the hub");
}

void NotificationHandler::OutComplete() { StartRoutine(WaitOut()); }

eng::Routine NotificationHandler::WaitOut() { co_await eng::WaitSeconds{3.0f}; }
