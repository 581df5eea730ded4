#include "engine/ui/UiTestDriver.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiModule.h"

namespace eng {

namespace {

ObjRef Named(std::string_view name) {
  // Hidden objects too: pressing a hidden button must be refused, not fail to find it.
  return ObjRef(Engine::Get().Find(name, true));
}

bool LastDelivered() {
  const auto& r = Engine::Get().Get<UiModule>().results();
  return !r.empty() && r.back().delivered;
}

}  // namespace

bool UiTestDriver::Press(std::string_view objectName) { return Press(Named(objectName)); }

bool UiTestDriver::Press(ObjRef obj) {
  Engine::Get().Get<UiModule>().Press(obj);
  Engine::Get().Frame(kFrame);
  return LastDelivered();
}

bool UiTestDriver::Tap(float x, float y) {
  Engine::Get().Get<UiModule>().Tap({x, y});
  Engine::Get().Frame(kFrame);
  return LastDelivered();
}

bool UiTestDriver::Type(std::string_view objectName, std::string_view text, bool submit) {
  return Type(Named(objectName), text, submit);
}

bool UiTestDriver::Type(ObjRef obj, std::string_view text, bool submit) {
  auto& ui = Engine::Get().Get<UiModule>();
  ui.Press(obj);
  // One character at a time, as a keyboard sends them.
  for (size_t i = 0; i < text.size();) {
    size_t n = 1;
    const auto lead = static_cast<unsigned char>(text[i]);
    if (lead >= 0xF0) n = 4;
    else if (lead >= 0xE0) n = 3;
    else if (lead >= 0xC0) n = 2;
    n = std::min(n, text.size() - i);
    ui.Text(std::string(text.substr(i, n)));
    i += n;
  }
  if (submit) ui.Key(UiKey::Enter);
  Engine::Get().Frame(kFrame);
  const auto& r = ui.results();
  return !r.empty() && r.front().delivered;
}

bool UiTestDriver::DragSlider(std::string_view objectName, float fraction) { return DragSlider(Named(objectName), fraction); }

bool UiTestDriver::DragSlider(ObjRef obj, float fraction) {
  GameObject* g = obj.get();
  Slider* s = g ? g->GetComponent<Slider>() : nullptr;
  if (!s) return false;
  const float before = s->value();
  const Rect r = RectTransform::ScreenRectOf(g);
  const float y = r.y + r.h * 0.5f;
  auto& ui = Engine::Get().Get<UiModule>();
  // Grab the knob where it is, then drag it. A knob at the right end sits on the rectangle's open
  // edge, outside it: the finger goes down on the track where the drag ends instead.
  const float knob = r.x + r.w * s->normalizedValue();
  ui.PointerDown({knob < r.x + r.w ? knob : r.x + r.w * std::clamp(fraction, 0.0f, 0.999f), y});
  ui.PointerMove({r.x + r.w * fraction, y});
  ui.PointerUp({r.x + r.w * fraction, y});
  Engine::Get().Frame(kFrame);
  return s->value() != before;
}

std::string UiTestDriver::LastReason() {
  const auto& r = Engine::Get().Get<UiModule>().results();
  return r.empty() ? std::string("nothing dispatched") : r.back().reason;
}

}  // namespace eng
