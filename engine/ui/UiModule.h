#pragma once
// The UI's part of the frame. The window (or a test) queues pointer events in reference units
// and "press this object" requests between frames; they are dispatched at frame step 1, so a
// press runs the listeners that the last completed frame left bound. A pointer event goes to the
// topmost pointer target under it (draw order: canvases by sortOrder, then depth-first, later
// siblings on top; scroll views clip their content); from there up the parents to the first
// widget. Blockers and non-interactable widgets swallow it. Layout runs after tweens.
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Handle.h"
#include "engine/ui/Rect.h"

namespace eng {

class Canvas;
class ContentList;
class InputField;
class ModalScreen;
class ScrollView;
class Selectable;

enum class UiKey { Backspace, Enter, Escape };

class UiModule : public Module {
 public:
  int Order() const override { return -100; }
  void Input() override;
  void LateFrame() override;
  void OnSceneUnloaded() override;

  // Queued input.
  void PointerDown(glm::vec2 pos);
  void PointerMove(glm::vec2 pos);
  void PointerUp(glm::vec2 pos);
  void Tap(glm::vec2 pos) { PointerDown(pos); PointerUp(pos); }
  // A press of the widget on obj at its centre: delivered only if it is shown, interactable and
  // nothing (a blocker, another widget) lies on top of it there.
  void Press(ObjRef obj);
  void Text(std::string utf8);  // to the focused input field
  // Backspace and Enter go to the focused field; Escape ends its edit, or with no field in edit
  // presses the close button of the top modal screen (the back key).
  void Key(UiKey key);

  // What happened to each press and tap of the last dispatch (tests read it).
  struct Result {
    ObjRef target;      // the widget's object that took it, if any
    bool delivered = false;
    std::string reason; // why not: "hidden", "not interactable", "blocked", "no widget"
  };
  const std::vector<Result>& results() const { return results_; }

  // Queries for the window.
  struct DrawItem {
    GameObject* object;
    Rect rect;  // on the reference screen
    Rect clip;  // the visible part allowed by enclosing scroll views
    float alpha = 1.0f;  // product of the enclosing CanvasGroups' alphas; multiplies colours
  };
  // Every shown UI object in draw order (bottom first).
  std::vector<DrawItem> DrawList() const;
  // The topmost pointer target at pos, or null (the window routes such touches to the controls).
  GameObject* HitTest(glm::vec2 pos) const;
  bool IsPointerOverUi(glm::vec2 pos) const { return HitTest(pos) != nullptr; }
  // The shown modal screen drawn on top, or null. While there is one, the game's input is blocked
  // (set at each input step, after the queued events).
  ModalScreen* TopModal() const;
  // The widget that a pointer event at pos would reach (null when swallowed or nothing there).
  Selectable* WidgetAt(glm::vec2 pos) const;

  // Canvases, lists and scroll views announce themselves when they first wake.
  void Track(Canvas* c);
  void Track(ContentList* l);
  void Track(ScrollView* s);
  void Track(ModalScreen* m);

  InputField* focused() const;
  void SetFocus(InputField* field);    // ends the edit of the field focused before
  void ClearFocus(InputField* field);  // if it is the focused one

 private:
  struct Event {
    enum class Kind { Down, Move, Up, Press, Text, Key } kind;
    glm::vec2 pos{0.0f};
    ObjRef obj;
    std::string text;
    UiKey key = UiKey::Enter;
  };
  void Dispatch(const Event& e);
  void DoPress(ObjRef obj);
  GameObject* HandlerObject(GameObject* hit) const;

  std::vector<Event> queue_;
  std::vector<Result> results_;
  Ref<Component> pressed_;   // the widget or scroll view holding the pointer
  glm::vec2 lastPos_{0.0f};
  glm::vec2 downPos_{0.0f};
  bool dragging_ = false;    // a press turned into a scroll drag
  Ref<Component> focused_;
  mutable std::vector<Ref<Canvas>> canvases_;
  std::vector<Ref<ContentList>> lists_;
  std::vector<Ref<ScrollView>> scrolls_;
  mutable std::vector<Ref<ModalScreen>> modals_;
};

}  // namespace eng
