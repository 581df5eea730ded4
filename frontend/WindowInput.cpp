/*
 * Routes SDL events to the UI, the on-screen controls and the key state in TouchInput. Begin must
 * run before Handle, as it sets the size and scale that turn event positions into pixels and
 * reference units. Handle passes presses, moves and releases through Down, Move and Up, where
 * uiPointer_ marks the one pointer the UI is following. Apply then merges stick and keyboard into
 * the movement axes and passes on the look drag.
 */
#include "frontend/WindowInput.h"

#include "engine/core/Engine.h"
#include "engine/input/PlayerKeys.h"
#include "engine/input/TouchInput.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiModule.h"

namespace fe {
namespace {

// Negative, so they cannot equal a finger's id; 0 is left to mean a button that is not handled.
constexpr int64_t kMouseLeft = -1;
constexpr int64_t kMouseRight = -2;

eng::UiModule& Ui() { return eng::Engine::Get().Get<eng::UiModule>(); }

}  // namespace

// Removes the blanks from SDL's name, so "Left Shift" becomes "LeftShift".
std::string WindowInput::KeyName(SDL_Keycode key) {
  std::string n = SDL_GetKeyName(key);
  std::erase(n, ' ');
  return n;
}

void WindowInput::Begin(SDL_Window* window, int w, int h) {
  window_ = window;
  // A size of zero would give a zero scale, and ToReference divides by it.
  w_ = std::max(1, w);
  h_ = std::max(1, h);
  scale_ = UiScale::ForWindow(w_, h_);
  controls_.SetViewport(static_cast<float>(w_), static_cast<float>(h_), scale_.uniform());
  // On-screen keyboards come up only while a field takes text.
  // SDL starts with text input on; the first frame turns it off unless a field wants it.
  const int wantText = Ui().focused() != nullptr ? 1 : 0;
  if (wantText != textInput_) {
    textInput_ = wantText;
    if (wantText) SDL_StartTextInput();
    else SDL_StopTextInput();
  }
}

glm::vec2 WindowInput::MousePixels(int x, int y) const {
  int ww = w_, wh = h_;  // no window (tests): events come in pixels
  // Mouse events use window units, which differ from drawable pixels on high-DPI displays: in a
  // window 800 wide with 1600 pixels, x = 100 becomes 200.
  if (window_) SDL_GetWindowSize(window_, &ww, &wh);
  return {static_cast<float>(x) * static_cast<float>(w_) / static_cast<float>(std::max(1, ww)),
          static_cast<float>(y) * static_cast<float>(h_) / static_cast<float>(std::max(1, wh))};
}

// Offers a new press to the UI widgets first, then to the on-screen controls, and last to the UI
// again as a press on nothing. A lookOnly pointer skips both UI steps.
void WindowInput::Down(int64_t id, glm::vec2 px, bool lookOnly) {
  const glm::vec2 ref = scale_.ToReference(px);
  // While the UI follows one pointer, a second finger goes on to the controls even if it lands on
  // a widget.
  if (!lookOnly && !uiPointer_ && Ui().IsPointerOverUi(ref)) {
    uiPointer_ = id;
    uiAt_ = ref;
    Ui().PointerDown(ref);
    return;
  }
  const eng::TouchInput& touch = eng::TouchInput::Get();
  // With the stick hidden the press is passed as lookOnly, so it cannot grab an invisible stick
  // and can look from either half.
  if (touch.controlsShown && controls_.PointerDown(id, px, lookOnly || !touch.stickShown)) return;
  // Nothing took it: the UI still hears it, so a press beside a text field ends its edit.
  if (!lookOnly && !uiPointer_) {
    uiPointer_ = id;
    uiAt_ = ref;
    Ui().PointerDown(ref);
  }
}

void WindowInput::Move(int64_t id, glm::vec2 px) {
  if (uiPointer_ == id) {
    uiAt_ = scale_.ToReference(px);
    Ui().PointerMove(uiAt_);
  }
  // Needs no check of who holds the pointer, because the controls ignore ids they did not take.
  controls_.PointerMove(id, px);
}

void WindowInput::Up(int64_t id, glm::vec2 px) {
  if (uiPointer_ == id) {
    // The UI gets the release while uiPointer_ is still set; clearing it lets the next press in.
    Ui().PointerUp(scale_.ToReference(px));
    uiPointer_.reset();
  }
  controls_.PointerUp(id);
}

void WindowInput::Handle(const SDL_Event& e) {
  switch (e.type) {
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // Finger ids are small positive numbers; mouse buttons use negative ids.
      const int64_t id = static_cast<int64_t>(e.tfinger.fingerId) & 0x7fffffffffffffffLL;
      const glm::vec2 px(e.tfinger.x * static_cast<float>(w_), e.tfinger.y * static_cast<float>(h_));
      if (e.type == SDL_FINGERDOWN) Down(id, px, false);
      else if (e.type == SDL_FINGERMOTION) Move(id, px);
      else Up(id, px);
      break;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (e.button.which == SDL_TOUCH_MOUSEID) break;  // already seen as a finger
      const int64_t id = e.button.button == SDL_BUTTON_LEFT ? kMouseLeft : e.button.button == SDL_BUTTON_RIGHT ? kMouseRight : 0;
      if (!id) break;
      const glm::vec2 px = MousePixels(e.button.x, e.button.y);
      if (e.type == SDL_MOUSEBUTTONDOWN) Down(id, px, id == kMouseRight);
      else Up(id, px);
      break;
    }
    case SDL_MOUSEMOTION: {
      if (e.motion.which == SDL_TOUCH_MOUSEID) break;
      const glm::vec2 px = MousePixels(e.motion.x, e.motion.y);
      hover_ = true;
      hoverAt_ = scale_.ToReference(px);
      // Motion events name no button, so both ids are moved; whichever is not held has no effect.
      Move(kMouseLeft, px);
      Move(kMouseRight, px);
      break;
    }
    case SDL_MOUSEWHEEL: {
      // hoverAt_ means something only once the mouse has moved inside the window.
      if (e.wheel.which == SDL_TOUCH_MOUSEID || !hover_) break;
      // A wheel notch scrolls like a short drag on the view under the cursor.
      for (eng::GameObject* g = Ui().HitTest(hoverAt_); g; g = g->parent().get())
        if (auto* sv = g->GetComponent<eng::ScrollView>(); sv && sv->enabled()) {
          // The nearest enabled view up the parent chain takes the notch, and the break keeps
          // outer views still.
          sv->ScrollBy({0.0f, static_cast<float>(e.wheel.y) * 60.0f});
          break;
        }
      break;
    }
    case SDL_WINDOWEVENT:
      // Releases that happen while another window has the focus may not arrive here, so whatever
      // is held is let go now.
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        controls_.ReleaseAll();
        eng::TouchInput::Get().ClearAll();
        left_ = right_ = up_ = down_ = false;
        if (uiPointer_) {
          // Ends the press at a point off the reference screen instead of at its last position on
          // a widget.
          Ui().PointerUp({-1.0f, -1.0f});
          uiPointer_.reset();
        }
      }
      if (e.window.event == SDL_WINDOWEVENT_LEAVE) hover_ = false;
      break;
    case SDL_TEXTINPUT:
      if (Ui().focused()) Ui().Text(e.text.text);
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      Key(e.key, e.type == SDL_KEYDOWN);
      break;
    default:
      break;
  }
}

// Feeds a key to the focused text field, or else to the movement flags and TouchInput. One key can
// set two names there: its own and that of an action.
void WindowInput::Key(const SDL_KeyboardEvent& k, bool down) {
  const SDL_Keycode code = k.keysym.sym;
  if (Ui().focused()) {
    // Backspace accepts auto-repeat so that holding it keeps deleting; Enter and Escape act once
    // per press.
    if (down && code == SDLK_BACKSPACE) Ui().Key(eng::UiKey::Backspace);
    if (down && !k.repeat && (code == SDLK_RETURN || code == SDLK_KP_ENTER)) Ui().Key(eng::UiKey::Enter);
    if (down && !k.repeat && code == SDLK_ESCAPE) Ui().Key(eng::UiKey::Escape);
    if (down) return;  // releases still reach the keys held from before the edit
  }
  switch (code) {
    case SDLK_a: case SDLK_LEFT: left_ = down; break;
    case SDLK_d: case SDLK_RIGHT: right_ = down; break;
    case SDLK_w: case SDLK_UP: up_ = down; break;
    case SDLK_s: case SDLK_DOWN: down_ = down; break;
    default: break;
  }
  // Auto-repeat sends further key-downs for a held key, which must not count as new presses.
  if (k.repeat) return;
  // Esc, and a phone's back key, close the top screen.
  if (down && (code == SDLK_ESCAPE || code == SDLK_AC_BACK)) Ui().Key(eng::UiKey::Escape);
  eng::TouchInput& in = eng::TouchInput::Get();
  // A release is passed on only if the name is held. A key pressed while typing never got that
  // far, so letting it go after the edit does nothing.
  auto set = [&](const std::string& name) {
    if (name.empty()) return;
    if (down) in.Press(name);
    else if (in.Held(name)) in.Release(name);
  };
  set(KeyName(code));
  set(ActionKey(code));
}

std::string WindowInput::ActionKey(SDL_Keycode key) {
  switch (key) {
    case SDLK_LSHIFT: return eng::keys::kRun;
    case SDLK_SPACE: return eng::keys::kJump;
    case SDLK_c: return eng::keys::kCrouch;
    case SDLK_x: return eng::keys::kStand;
    case SDLK_z: return eng::keys::kCrawl;
    default: return {};
  }
}

// Opposite keys cancel out: left and right together give 0.
glm::vec2 WindowInput::KeyboardMove() const {
  return {static_cast<float>(right_) - static_cast<float>(left_), static_cast<float>(up_) - static_cast<float>(down_)};
}

void WindowInput::Apply() {
  if (!eng::TouchInput::Get().controlsShown) controls_.ReleaseAll();  // hidden: nothing held
  // Stick and keys together, never longer than 1 (a diagonal is not faster).
  glm::vec2 move = controls_.Move() + KeyboardMove();
  // Stick fully forward plus the right key gives (1, 1), length 1.414, which becomes (0.707,
  // 0.707). Shorter vectors keep their length, so a slight push stays slight.
  if (float len = glm::length(move); len > 1.0f) move /= len;
  eng::TouchInput& in = eng::TouchInput::Get();
  // Set even when zero, so that letting go brings the axes back to rest.
  in.SetAxis("Horizontal", move.x);
  in.SetAxis("Vertical", move.y);
  // Taking the drag empties it, so each movement is added once.
  const glm::vec2 look = controls_.TakeLook() * kLookScale;
  if (look.x != 0.0f) in.AddAxisDelta("Mouse X", look.x);
  if (look.y != 0.0f) in.AddAxisDelta("Mouse Y", look.y);
}

PointerView WindowInput::pointerView() const {
  PointerView v;
  v.hovering = hover_;
  v.hover = hoverAt_;
  // The widget is looked up at the pointer's present position, so dragging off a button ends its
  // pressed tint.
  if (uiPointer_)
    if (eng::Selectable* s = Ui().WidgetAt(uiAt_)) v.pressed = s->gameObject();
  return v;
}

}  // namespace fe
