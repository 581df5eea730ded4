/*
 * Walks the UI module's draw list once and paints each object's enabled components into an ImGui
 * draw list. Rectangles, clips and the hover point arrive in reference units, and UiScale turns
 * them into pixels just before drawing. Ctx carries the shared inputs to the helpers, which keep
 * no state between frames. Within one object the image comes first, then slider, input field and
 * text, so a label lies on its background. Scroll bars wait on a stack until their view's content
 * has been drawn.
 */
#include "frontend/UiDrawer.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiModule.h"
#include "frontend/ItemIcons.h"
#include "frontend/TextLayout.h"

namespace fe {
namespace {

// Returns the first enabled component of type T, or null. The dynamic_cast accepts derived types
// too, so asking for a base class finds any widget built on it; a disabled match is passed over
// and the search goes on.
template <class T>
T* Enabled(const eng::GameObject* g) {
  for (const auto& c : g->components())
    if (auto* t = dynamic_cast<T*>(c.get()); t && t->enabled()) return t;
  return nullptr;
}

ImU32 Col(const eng::Color& c, float mul = 1.0f, float alphaMul = 1.0f) {
  return ImGui::ColorConvertFloat4ToU32({c.r * mul, c.g * mul, c.b * mul, c.a * alphaMul});
}

// The colour with its alpha multiplied by a (a CanvasGroup's fade).
ImU32 Faded(ImU32 col, float a) {
  // Adding 0.5 rounds to the nearest step instead of cutting off: 255 at a fade of 0.5 becomes
  // 128. The clamp keeps the result within the 8 bits it is shifted into.
  const auto alpha = static_cast<unsigned>(static_cast<float>((col >> IM_COL32_A_SHIFT) & 0xFF) * std::clamp(a, 0.0f, 1.0f) + 0.5f);
  return (col & ~IM_COL32_A_MASK) | (alpha << IM_COL32_A_SHIFT);
}

struct Ctx {
  ImDrawList* dl;
  const Fonts& fonts;
  const UiScale& s;
  const PointerView& pointer;
  double time;
  const ItemIcons* icons;
};

enum class SpriteLook { Plain, Selected, None };

SpriteLook LookOf(const std::string& sprite) {
  if (sprite == "tab_active" || sprite == "tool_held") return SpriteLook::Selected;
  if (sprite == "tab_inactive" || sprite == "tool_idle") return SpriteLook::None;
  return SpriteLook::Plain;
}

// Colour tint of a button's own image, as pressed > hovered > normal; dimmed when it cannot act.
void ButtonTint(const Ctx& c, const eng::GameObject* g, const eng::Rect& r, float& mul, float& alpha) {
  const eng::Selectable* sel = Enabled<eng::Selectable>(g);
  if (!sel) return;
  // The order sets the priority: a widget that cannot act stays dimmed even under the pointer.
  // Without a Selectable the caller's values stay as they are.
  if (!sel->IsInteractable()) {
    mul = 0.78f;
    alpha = 0.5f;
  } else if (c.pointer.pressed == eng::ObjRef(g)) {
    mul = 0.78f;
  } else if (c.pointer.hovering && r.Contains(c.pointer.hover)) {
    // Both the rectangle and the hover point are in reference units here, so no scaling is needed.
    mul = 0.92f;
  }
}

void DrawImage(const Ctx& c, const eng::Image& img, const eng::Rect& r, float mul, float alpha) {
  ImVec2 a = c.s.Min(r), b = c.s.Max(r);
  const float f = img.fillAmount();
  if (img.fill == eng::Image::Fill::Horizontal) b.x = a.x + (b.x - a.x) * f;
  // Since y grows downwards, a vertical fill keeps its bottom edge and lowers the top: a bar 200
  // pixels high at 0.25 starts 150 further down and shows its lowest 50. A horizontal fill keeps
  // its left edge.
  if (img.fill == eng::Image::Fill::Vertical) a.y = b.y - (b.y - a.y) * f;
  // An empty fill ends here, before the sprite is looked at, so it shows neither frame nor
  // picture.
  if (b.x <= a.x || b.y <= a.y) return;
  const float u = c.s.uniform();
  switch (LookOf(img.sprite)) {
    case SpriteLook::None:
      return;
    case SpriteLook::Selected: {
      // A bold frame with a bar at the left edge: the chosen one of a row of buttons.
      const float t = std::max(2.0f, 7.0f * u);
      c.dl->AddRect(a, b, Col(img.color, mul, alpha), 6.0f * u, 0, t);
      c.dl->AddRectFilled(a, {a.x + 2.5f * t, b.y}, Col(img.color, mul, alpha));
      return;
    }
    case SpriteLook::Plain:
      break;
  }
  // Zero is never a texture name in OpenGL, so it stands for no picture and leads to the plain
  // rectangle, as does a null icons pointer.
  const GLuint tex = c.icons ? c.icons->Find(img.sprite) : 0;
  if (!tex) {
    c.dl->AddRectFilled(a, b, Col(img.color, mul, alpha));
    return;
  }
  // The item's picture on a dim backing, square and centred (the rectangle stretches with the window).
  c.dl->AddRectFilled(a, b, Col(img.color, mul * 0.45f, alpha), 6.0f * u);
  // In a rectangle of 120 by 80 the picture is 80 square, with 20 free on its left and right.
  const float side = std::min(b.x - a.x, b.y - a.y);
  const ImVec2 m{(a.x + b.x - side) * 0.5f, (a.y + b.y - side) * 0.5f};
  // The v coordinate runs from 1 at the top to 0 at the bottom, because OpenGL places a texture's
  // first row at the bottom. The tint's mul is not applied to the picture, only to its backing.
  c.dl->AddImage(reinterpret_cast<ImTextureID>(static_cast<intptr_t>(tex)), m, {m.x + side, m.y + side}, {0, 1}, {1, 0},
                 Faded(IM_COL32(255, 255, 255, 255), alpha));
}

void DrawText(const Ctx& c, const eng::Text& t, const eng::Rect& r, float fade) {
  if (t.text.empty()) return;
  const std::vector<StyledRun> runs = LabelRuns(t);
  // Centred on both axes unless the text's alignment says left or right; the vertical placement
  // stays centred.
  TextBox box{c.s.Min(r), c.s.Max(r), 0.5f, 0.5f, true, c.s.uniform()};
  if (t.align == eng::Text::Align::Left) box.alignX = 0.0f;
  if (t.align == eng::Text::Align::Right) box.alignX = 1.0f;
  TextLayout(c.fonts, runs, box).Draw(c.dl, fade);
}

void DrawSlider(const Ctx& c, const eng::Slider& sl, const eng::Rect& r, float fade) {
  const float u = c.s.uniform();
  ImVec2 a = c.s.Min(r), b = c.s.Max(r);
  const float cy = (a.y + b.y) * 0.5f;
  const float track = std::max(4.0f, (b.y - a.y) * 0.28f);
  const float x = a.x + (b.x - a.x) * sl.normalizedValue();
  // Sliders dim themselves when they cannot act, since DrawUi hands them only the group fade and
  // not the button tint.
  const float alpha = (sl.IsInteractable() ? 1.0f : 0.5f) * std::clamp(fade, 0.0f, 1.0f);
  c.dl->AddRectFilled({a.x, cy - track * 0.5f}, {b.x, cy + track * 0.5f}, IM_COL32(40, 40, 48, static_cast<int>(200 * alpha)),
                      track * 0.5f);
  c.dl->AddRectFilled({a.x, cy - track * 0.5f}, {x, cy + track * 0.5f}, IM_COL32(70, 160, 235, static_cast<int>(255 * alpha)),
                      track * 0.5f);
  // The radius is half the slider's height, capped at 28 scaled units but never below the track's
  // thickness. At scale 1 a slider 40 high gets 20, and one 100 high gets 28.
  const float knob = std::max(track, std::min((b.y - a.y) * 0.5f, 28.0f * u));
  c.dl->AddCircleFilled({x, cy}, knob, IM_COL32(245, 245, 245, static_cast<int>(255 * alpha)), 24);
  c.dl->AddCircle({x, cy}, knob, IM_COL32(0, 0, 0, static_cast<int>(90 * alpha)), 24, std::max(1.0f, 2.0f * u));
}

void DrawInputField(const Ctx& c, const eng::InputField& f, const eng::Rect& r, bool hasImage, float fade) {
  const float u = c.s.uniform();
  ImVec2 a = c.s.Min(r), b = c.s.Max(r);
  // An object with its own Image already has a background, which this fill would cover.
  if (!hasImage) c.dl->AddRectFilled(a, b, Faded(IM_COL32(250, 250, 250, 255), fade), 6.0f * u);
  if (f.isFocused()) c.dl->AddRect(a, b, Faded(IM_COL32(70, 160, 235, 255), fade), 6.0f * u, 0, std::max(1.0f, 3.0f * u));
  const float pad = 14.0f * u;
  const float px = std::max(8.0f, (b.y - a.y) * 0.5f);
  ImFont* font = c.fonts.Pick(false, px);
  const bool empty = f.text().empty();
  const std::string& shown = empty ? f.placeholder : f.text();
  c.fonts.Want(shown);
  const float w = font->CalcTextSizeA(px, FLT_MAX, 0.0f, shown.c_str()).x;
  // Text wider than the room shifts left by the excess: with room 200 and width 260, x moves back
  // by 60. Shorter text starts at the padding.
  const float room = (b.x - a.x) - 2 * pad;
  // Keep the end of a long entry (where the caret is) in view.
  float x = a.x + pad - std::max(0.0f, w - room);
  const float y = (a.y + b.y - px) * 0.5f;
  // Clipping at half the padding leaves space for the caret, which stands one pixel past the end
  // of the text.
  c.dl->PushClipRect({a.x + pad * 0.5f, a.y}, {b.x - pad * 0.5f, b.y}, true);
  if (!shown.empty())
    c.dl->AddText(font, px, {x, y}, Faded(empty ? IM_COL32(140, 140, 140, 255) : IM_COL32(20, 20, 20, 255), fade),
                  shown.c_str());
  // The caret shows for the first 0.55 of each second.
  if (f.isFocused() && std::fmod(c.time, 1.0) < 0.55) {
    // In an empty field w measures the placeholder, so the caret goes to the start instead of
    // after it.
    const float cx = empty ? a.x + pad : x + w + 1.0f;
    c.dl->AddLine({cx, y}, {cx, y + px}, Faded(IM_COL32(20, 20, 20, 255), fade), std::max(2.0f, 3.0f * u));
  }
  c.dl->PopClipRect();
}

void DrawScrollBar(const Ctx& c, const eng::ScrollView& sv, const eng::Rect& r, float fade) {
  const glm::vec2 max = sv.MaxOffset();
  // No bar when there is nothing to scroll; this also keeps max.y above zero for the division
  // below.
  if (!sv.vertical || max.y <= 0.5f) return;
  const float u = c.s.uniform();
  ImVec2 a = c.s.Min(r), b = c.s.Max(r);
  const float h = b.y - a.y;
  // The bar's share of the height is the visible share of the content. A view 300 high with a
  // maximum offset of 600 shows a third, so at scale 1 its bar is 100 high, and an offset of 300
  // puts it 100 down.
  const float visible = r.h / (r.h + max.y);
  // Very long content would shrink the bar to a sliver, so it has a minimum length; the travel
  // below uses the adjusted length and still ends at the bottom.
  const float barH = std::max(24.0f * u, h * visible);
  const float y = a.y + (h - barH) * std::clamp(sv.offset().y / max.y, 0.0f, 1.0f);
  const float w = 8.0f * u;
  c.dl->AddRectFilled({b.x - w - 3 * u, y}, {b.x - 3 * u, y + barH}, Faded(IM_COL32(255, 255, 255, 110), fade), w * 0.5f);
}

}  // namespace

void DrawUi(ImDrawList* dl, const Fonts& fonts, const UiScale& scale, const PointerView& pointer, double realtime,
            const ItemIcons* icons) {
  Ctx c{dl, fonts, scale, pointer, realtime, icons};
  // A scroll bar goes over the content it scrolls and under whatever is drawn after that content
  // (a later screen): it is drawn when the draw order leaves the view's subtree.
  std::vector<std::pair<const eng::ScrollView*, eng::UiModule::DrawItem>> bars;
  // Draws and removes the innermost waiting bar, under the clip saved with its view. The names sv
  // and item refer into the stack entry, so the pop has to come last.
  auto drawBar = [&] {
    const auto& [sv, item] = bars.back();
    dl->PushClipRect(scale.Min(item.clip), scale.Max(item.clip), true);
    DrawScrollBar(c, *sv, item.rect, item.alpha);
    dl->PopClipRect();
    bars.pop_back();
  };
  // With a view, its row and then a popup in the list, the view's bar waits through the row and is
  // drawn when the popup turns out not to be a child of the view. Nested views unwind from the
  // inside out.
  for (const eng::UiModule::DrawItem& item : eng::Engine::Get().Get<eng::UiModule>().DrawList()) {
    while (!bars.empty() && !item.object->IsChildOf(bars.back().second.object)) drawBar();
    // Comes after the bars are flushed, so even an object clipped away entirely can end a view's
    // subtree.
    if (item.clip.w <= 0.0f || item.clip.h <= 0.0f) continue;
    const eng::GameObject* g = item.object;
    const eng::Rect& r = item.rect;
    dl->PushClipRect(scale.Min(item.clip), scale.Max(item.clip), true);
    float mul = 1.0f, alpha = 1.0f;
    ButtonTint(c, g, r, mul, alpha);
    // The button tint reaches only the image or the substitute face. The other components get
    // item.alpha alone, so the text of a disabled button is not dimmed with it.
    alpha *= item.alpha;
    const eng::Image* img = Enabled<eng::Image>(g);
    if (img) DrawImage(c, *img, r, mul, alpha);
    else if (Enabled<eng::Button>(g))  // a button with no image still needs a face
      dl->AddRectFilled(scale.Min(r), scale.Max(r), Col({0.85f, 0.85f, 0.88f, 1}, mul, alpha), 8.0f * scale.uniform());
    if (const auto* sl = Enabled<eng::Slider>(g)) DrawSlider(c, *sl, r, item.alpha);
    if (const auto* f = Enabled<eng::InputField>(g)) DrawInputField(c, *f, r, img != nullptr, item.alpha);
    if (const auto* t = Enabled<eng::Text>(g)) DrawText(c, *t, r, item.alpha);
    // Stores a copy of the item, whose rectangle, clip and fade are needed after the loop has
    // moved on. The remaining bars are drawn once the list ends.
    if (const auto* sv = Enabled<eng::ScrollView>(g)) bars.emplace_back(sv, item);
    dl->PopClipRect();
  }
  while (!bars.empty()) drawBar();
}

}  // namespace fe
