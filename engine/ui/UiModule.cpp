/*
 * Queues input, dispatches it once per frame to the widgets under it, and builds the draw list
 * that decides what is on top. HitTest walks that list backwards, and HandlerObject climbs from
 * the hit to a widget or scroll view, so drawing and picking share one order. Dispatch keeps its
 * state between events in pressed_, dragging_ and focused_, and records the outcome of each
 * release and press request in results_. LateFrame lays out the lists and then places the scrolled
 * content.
 */
#include "engine/ui/UiModule.h"

#include <algorithm>

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentList.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputBlocker.h"
#include "engine/input/TouchInput.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ModalScreen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"

namespace eng {

namespace {

// A press that moves this far inside a scroll view becomes a scroll drag.
constexpr float kDragThreshold = 20.0f;

// {0,0,100,100} and {60,20,100,100} give {60,20,40,80}. Rectangles that do not meet give a zero
// width or height, never a negative one.
Rect Intersect(const Rect& a, const Rect& b) {
  const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// The first enabled component of type T on g itself, or null. The dynamic_cast also matches
// derived classes, so asking for Selectable finds a Slider.
template <class T>
T* Enabled(const GameObject* g) {
  for (const auto& c : g->components())
    if (auto* t = dynamic_cast<T*>(c.get()); t && t->enabled()) return t;
  return nullptr;
}

// Decides what can stop a pointer, whether or not it reacts: a plain image with raycastTarget
// covers what lies below it.
bool IsPointerTarget(const GameObject* g) {
  if (Enabled<Selectable>(g) || Enabled<InputBlocker>(g) || Enabled<ScrollView>(g)) return true;
  const Image* img = Enabled<Image>(g);
  return img && img->raycastTarget;
}

bool UnderCanvas(const GameObject* g) {
  for (; g; g = g->parent().get())
    if (Enabled<Canvas>(g)) return true;
  return false;
}

// Appends g before its children, which gives the depth-first draw order. An inactive or destroyed
// object ends its whole branch. Alpha multiplies down the tree: a group at 0.5 inside another at
// 0.5 draws at 0.25.
void Visit(GameObject* g, const Rect& clip, float alpha, std::vector<UiModule::DrawItem>& out) {
  if (!g || !g->activeSelf() || g->IsDestroyed()) return;
  const Rect r = RectTransform::ScreenRectOf(g);
  if (const CanvasGroup* cg = Enabled<CanvasGroup>(g)) alpha *= cg->alpha();
  out.push_back({g, r, clip, alpha});
  // Only the children are cut to the scroll view's rectangle; its own item keeps the outer clip.
  const Rect inner = Enabled<ScrollView>(g) ? Intersect(clip, r) : clip;
  for (const ObjRef& ch : g->children()) Visit(ch.get(), inner, alpha, out);
}

}  // namespace

// ---------------------------------------------------------------- queue

void UiModule::PointerDown(glm::vec2 pos) { queue_.push_back({Event::Kind::Down, pos, {}, {}, {}}); }
void UiModule::PointerMove(glm::vec2 pos) { queue_.push_back({Event::Kind::Move, pos, {}, {}, {}}); }
void UiModule::PointerUp(glm::vec2 pos) { queue_.push_back({Event::Kind::Up, pos, {}, {}, {}}); }
void UiModule::Press(ObjRef obj) { queue_.push_back({Event::Kind::Press, {}, obj, {}, {}}); }
void UiModule::Text(std::string utf8) { queue_.push_back({Event::Kind::Text, {}, {}, std::move(utf8), {}}); }
void UiModule::Key(UiKey key) { queue_.push_back({Event::Kind::Key, {}, {}, {}, key}); }

void UiModule::Input() {
  results_.clear();
  // The queue is taken out first, so events that listeners add during dispatch wait for the next
  // Input and cannot disturb this loop.
  auto batch = std::exchange(queue_, {});
  for (const Event& e : batch) Dispatch(e);
  TouchInput::Get().SetBlocked(TopModal() != nullptr);
}

ModalScreen* UiModule::TopModal() const {
  // Walking the whole UI each frame is dear; with no modal screen shown there is nothing to find.
  std::erase_if(modals_, [](const Ref<ModalScreen>& r) { return !r; });
  const bool anyShown = std::any_of(modals_.begin(), modals_.end(), [](const Ref<ModalScreen>& r) {
    const ModalScreen* m = r.get();
    return m->enabled() && !m->IsDestroyed() && m->gameObject()->activeInHierarchy();
  });
  if (!anyShown) return nullptr;
  const auto list = DrawList();
  // The list runs from bottom to top, so the first match from the end is the topmost modal. One
  // outside every root canvas is not in the list and is not found.
  for (auto it = list.rbegin(); it != list.rend(); ++it)
    if (ModalScreen* m = Enabled<ModalScreen>(it->object)) return m;
  return nullptr;
}

// Drops input and handles that refer to the old scene. The tracked lists stay; their dead entries
// are erased on later use.
void UiModule::OnSceneUnloaded() {
  queue_.clear();
  pressed_.reset();
  focused_.reset();
  dragging_ = false;
}

void UiModule::Track(Canvas* c) { canvases_.emplace_back(c); }
void UiModule::Track(ContentList* l) { lists_.emplace_back(l); }
void UiModule::Track(ScrollView* s) { scrolls_.emplace_back(s); }
void UiModule::Track(ModalScreen* m) { modals_.emplace_back(m); }

void UiModule::LateFrame() {
  std::erase_if(lists_, [](const Ref<ContentList>& r) { return !r; });
  std::erase_if(scrolls_, [](const Ref<ScrollView>& r) { return !r; });
  // Inner lists first: they are made after their parents. Copies: layout may wake new lists.
  const auto lists = lists_;
  for (auto it = lists.rbegin(); it != lists.rend(); ++it)
    if (ContentList* l = it->get(); l && l->isActiveAndEnabled() && !l->IsDestroyed()) l->Layout();
  // Scroll views come after the lists, so offsets are clamped against the sizes that layout has
  // just left.
  const auto scrolls = scrolls_;
  for (const auto& r : scrolls)
    if (ScrollView* s = r.get(); s && s->isActiveAndEnabled() && !s->IsDestroyed()) s->Apply();
}

// ---------------------------------------------------------------- queries

std::vector<UiModule::DrawItem> UiModule::DrawList() const {
  // The loop below uses each handle without a null check, so dead ones must go first.
  std::erase_if(canvases_, [](const Ref<Canvas>& r) { return !r; });
  std::vector<Canvas*> roots;
  for (const auto& r : canvases_) {
    Canvas* c = r.get();
    if (!c->isActiveAndEnabled() || c->IsDestroyed()) continue;
    const GameObject* p = c->gameObject()->parent().get();
    // A canvas below another enabled canvas is reached by that one's visit; as a root too it would
    // be listed twice. Its own sortOrder therefore has no effect here.
    if (!p || !UnderCanvas(p)) roots.push_back(c);
  }
  std::stable_sort(roots.begin(), roots.end(), [](Canvas* a, Canvas* b) {
    if (a->sortOrder != b->sortOrder) return a->sortOrder < b->sortOrder;
    // Creation order settles equal sortOrder values, so the later canvas is drawn on top.
    return a->gameObject()->creationOrder() < b->gameObject()->creationOrder();
  });
  std::vector<DrawItem> out;
  for (Canvas* c : roots) Visit(c->gameObject(), Rect::Screen(), 1.0f, out);
  return out;
}

// The position must lie in both the object's rectangle and its clip, so content scrolled out of
// view cannot be hit.
GameObject* UiModule::HitTest(glm::vec2 pos) const {
  const auto list = DrawList();
  for (auto it = list.rbegin(); it != list.rend(); ++it)
    if (it->rect.Contains(pos) && it->clip.Contains(pos) && IsPointerTarget(it->object)) return it->object;
  return nullptr;
}

// A press on a label image inside a button climbs to the button. The climb stops at the first
// enabled canvas, after checking that object itself, so a widget outside the canvas is not
// reached.
GameObject* UiModule::HandlerObject(GameObject* hit) const {
  for (GameObject* g = hit; g; g = g->parent().get()) {
    if (Enabled<Selectable>(g) || Enabled<ScrollView>(g)) return g;
    if (Enabled<Canvas>(g)) break;
  }
  return nullptr;
}

Selectable* UiModule::WidgetAt(glm::vec2 pos) const {
  GameObject* h = HandlerObject(HitTest(pos));
  if (!h) return nullptr;
  Selectable* s = Enabled<Selectable>(h);
  // A widget that is not interactable gives null; the search does not go on to what lies beneath
  // it.
  return s && s->IsInteractable() ? s : nullptr;
}

InputField* UiModule::focused() const { return static_cast<InputField*>(focused_.get()); }

void UiModule::SetFocus(InputField* field) {
  InputField* old = focused();
  if (old == field) return;
  // The new focus is stored before the old edit ends, so a ClearFocus(old) made during EndEdit
  // finds another field focused and leaves it alone.
  focused_ = Ref<Component>(field);
  if (old) old->EndEdit();
}

void UiModule::ClearFocus(InputField* field) {
  if (focused() == field) focused_.reset();
}

// ---------------------------------------------------------------- dispatch

void UiModule::Dispatch(const Event& e) {
  switch (e.kind) {
    case Event::Kind::Down: {
      pressed_.reset();
      dragging_ = false;
      downPos_ = lastPos_ = e.pos;
      GameObject* h = HandlerObject(HitTest(e.pos));
      Selectable* s = h ? Enabled<Selectable>(h) : nullptr;
      // Pressing anything but the focused field, empty space included, ends its edit before the
      // new widget gets the press.
      if (InputField* f = focused(); f && static_cast<Selectable*>(f) != s) f->EndEdit();
      if (s) {
        if (s->IsInteractable()) {
          pressed_ = Ref<Component>(s);
          s->OnPointerDown(e.pos);
        }
      } else if (h) {
        pressed_ = Ref<Component>(Enabled<ScrollView>(h));
      }
      break;
    }
    case Event::Kind::Move: {
      Component* p = pressed_.get();
      if (!p || p->IsDestroyed()) break;
      if (auto* s = dynamic_cast<Selectable*>(p)) {
        if (!s->IsInteractable()) break;
        const glm::vec2 d = e.pos - downPos_;
        ScrollView* sv = s->gameObject()->GetComponentInParent<ScrollView>();
        // Compares squared lengths: a move of (12, 16) gives 400 and stays with the widget, while
        // (12, 17) gives 433 and starts a scroll. Sliders are exempt, as they need the drag
        // themselves.
        if (sv && !dynamic_cast<Slider*>(s) && d.x * d.x + d.y * d.y > kDragThreshold * kDragThreshold) {
          // The scroll view takes over the pointer, so later moves scroll it directly and the
          // release no longer clicks the widget.
          pressed_ = Ref<Component>(sv);
          dragging_ = true;
          // Scrolls by the last step only, not by the whole distance from downPos_, so the content
          // does not jump when the drag starts.
          sv->ScrollBy(e.pos - lastPos_);
        } else {
          s->OnPointerDrag(e.pos);
        }
      } else if (auto* sv = dynamic_cast<ScrollView*>(p)) {
        sv->ScrollBy(e.pos - lastPos_);
      }
      lastPos_ = e.pos;
      break;
    }
    case Event::Kind::Up: {
      Result r;
      Component* p = pressed_.get();
      // Released before the click runs, so listeners find no widget still holding the pointer.
      pressed_.reset();
      auto* s = dynamic_cast<Selectable*>(p);
      // A click needs press and release on the same widget, with no scroll drag between. WidgetAt
      // tests again at the release point, so something that has since covered the widget prevents
      // it.
      if (s && !s->IsDestroyed() && s->IsInteractable() && !dragging_ && WidgetAt(e.pos) == s) {
        r.target = s->gameObject();
        r.delivered = true;
        s->OnPointerClick();
      } else {
        GameObject* h = HandlerObject(HitTest(e.pos));
        r.target = h;
        // "blocked" means that a pointer target was hit but has no widget or scroll view above it
        // within its canvas.
        r.reason = h ? (dragging_ ? "dragged" : "not interactable") : (HitTest(e.pos) ? "blocked" : "no widget");
      }
      dragging_ = false;
      results_.push_back(std::move(r));
      break;
    }
    case Event::Kind::Press:
      DoPress(e.obj);
      break;
    case Event::Kind::Text:
      if (InputField* f = focused(); f && f->IsInteractable()) f->Type(e.text);
      break;
    case Event::Kind::Key:
      if (InputField* f = focused()) {
        if (e.key == UiKey::Backspace) {
          if (f->IsInteractable()) f->Backspace();
        } else if (e.key == UiKey::Enter) {
          f->Submit();
        } else {
          f->EndEdit();
        }
      } else if (e.key == UiKey::Escape) {
        // The close button goes through DoPress, so it must pass the same visibility and cover
        // checks as any requested press.
        if (ModalScreen* m = TopModal(); m && m->closeButton) DoPress(m->closeButton->gameObject()->self());
      }
      break;
  }
}

// Runs a click without pointer down or up. The checks go from missing to hidden to switched off to
// covered, and the first that fails gives the reason; one result is recorded in each case.
void UiModule::DoPress(ObjRef obj) {
  Result r;
  r.target = obj;
  GameObject* g = obj.get();
  Selectable* s = g && !g->IsDestroyed() && !g->IsTemplate() ? g->GetComponent<Selectable>() : nullptr;
  const Rect rect = g ? RectTransform::ScreenRectOf(g) : Rect{};
  if (!s) {
    r.reason = "no widget";
  } else if (!g->activeInHierarchy() || !s->enabled() || rect.w <= 0.0f || rect.h <= 0.0f) {
    r.reason = "hidden";
  } else if (!s->interactable) {
    r.reason = "not interactable";
  } else if (UnderCanvas(g) ? WidgetAt(rect.center()) != s : HitTest(rect.center()) != nullptr) {
    // Under a canvas, the centre must lead to this very widget. Outside one the widget is not in
    // the draw list, so any pointer target found there counts as covering it.
    r.reason = "blocked";
  } else {
    r.delivered = true;
    // Ends another field's edit before the click, as a pointer press does, so listeners run after
    // that edit has closed.
    if (InputField* f = focused(); f && static_cast<Selectable*>(f) != s) f->EndEdit();
    s->OnPointerClick();
  }
  results_.push_back(std::move(r));
}

}  // namespace eng
