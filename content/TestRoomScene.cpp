/*
 * Lays out a closed, furnished room with a sun and a camera, then puts a HUD over it that works
 * two live settings: the sun's intensity and the render scale. Build creates the sun first because
 * the HUD's light button needs it, and has the item templates ready before the HUD takes a picture
 * from the catalogue. After that the scene is driven by its listeners, which hold references to
 * the objects they change and test them before use.
 */
#include "content/TestRoomScene.h"

#include "content/ContentData.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/WorldText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace content {
namespace {

using eng::Color;
using eng::Primitive;

// The size goes to the mesh and the transform only gets a position, so `pos` is the middle of the
// block: one 1 m high must be placed at y 0.5 to stand on the floor.
eng::GameObject* Solid(const char* name, Primitive p, Color c, glm::vec3 pos, glm::vec3 size, bool shadows = true) {
  eng::GameObject* g = eng::E().CreateObject(name);
  g->SetLocalPosition(pos);
  auto* mr = g->AddComponent<eng::MeshRenderer>(p, c, size);
  mr->castShadows = shadows;
  return g;
}

eng::GameObject* Widget(const char* name, eng::GameObject* parent, glm::vec2 anchor, glm::vec2 pos, glm::vec2 size) {
  eng::GameObject* g = eng::E().CreateObject(name, parent);
  g->AddComponent<eng::RectTransform>()->Place(anchor, pos, size);
  return g;
}

eng::Text* Label(eng::GameObject* g, const char* text, float size, eng::Text::Align align) {
  auto* t = g->AddComponent<eng::Text>();
  t->text = text;
  t->fontSize = size;
  t->align = align;
  return t;
}

void BuildHud(eng::Light* sun) {
  eng::GameObject* canvas = eng::E().CreateObject("HUD");
  canvas->AddComponent<eng::Canvas>();

  eng::GameObject* bar = eng::E().CreateObject("TopBar", canvas);
  auto* barRect = bar->AddComponent<eng::RectTransform>();
  // Anchored from the left edge to the right, a width delta of 0 means the full canvas width; the
  // pivot on the top edge lets the 110 px of height hang downwards.
  barRect->anchorMin = {0, 0};
  barRect->anchorMax = {1, 0};
  barRect->pivot = {0.5f, 0};
  barRect->sizeDelta = {0, 110};
  bar->AddComponent<eng::Image>()->color = {0.08f, 0.10f, 0.14f, 0.85f};
  Label(Widget("Title", bar, {0, 0.5f}, {300, 0}, {540, 90}), "<b>Test room</b>  window check", 40,
        eng::Text::Align::Left);
  Label(Widget("Money", bar, {1, 0.5f}, {-220, 0}, {380, 90}), "<color=#14EE00>$</color> 1,250.00", 48,
        eng::Text::Align::Right);

  // The light switch: a button that plays a click and turns the sun off and on.
  eng::GameObject* btn = Widget("LightButton", canvas, {1, 1}, {-200, -110}, {300, 110});
  btn->AddComponent<eng::Image>()->color = {0.95f, 0.62f, 0.15f, 1};
  auto* button = btn->AddComponent<eng::Button>();
  auto* src = btn->AddComponent<eng::AudioSource>();
  eng::ClipPtr click = eng::AudioClip::Tone("click", 0.08f, 880.0f);
  eng::Text* caption = Label(Widget("Caption", btn, {0.5f, 0.5f}, {0, 0}, {300, 110}), "Lights off", 40,
                             eng::Text::Align::Center);
  caption->color = {0.1f, 0.07f, 0.02f, 1};
  // The listener runs long after this function has returned, so it captures references that can be
  // tested, not raw pointers. The click sound is captured by value along with them.
  eng::Ref<eng::Light> light = sun->ref();
  eng::Ref<eng::Text> text = caption->ref();
  eng::Ref<eng::AudioSource> source = src->ref();
  button->onClick.AddPersistentListener([light, text, source, click] {
    if (!light || !text || !source) return;
    source->PlayOneShot(click);
    // Comparing a float exactly works here because the intensity is only ever assigned, never
    // computed: it is 0.9 from Build, then 0 or 0.9 from this listener. A tap at 0.9 gives on =
    // false, sets 0 and captions the button "Lights on", since the caption names what the next tap
    // will do.
    const bool on = light->intensity == 0.0f;
    light->intensity = on ? 0.9f : 0.0f;
    text->text = on ? "Lights off" : "Lights on";
  }, button);

  // A settings card: the render scale on a slider and as a fill bar, and a name field.
  eng::GameObject* card = Widget("Card", canvas, {0, 0}, {230, 330}, {400, 330});
  card->AddComponent<eng::Image>()->color = {0.08f, 0.10f, 0.14f, 0.78f};
  Label(Widget("ScaleLabel", card, {0.5f, 0}, {0, 40}, {360, 50}), "Render scale", 30, eng::Text::Align::Left);
  auto* slider = Widget("ScaleSlider", card, {0.5f, 0}, {0, 100}, {360, 50})->AddComponent<eng::Slider>();
  // The range comes before the value, so the current scale is placed within the limits it belongs
  // to.
  slider->SetRange(eng::RenderSettings::kMinScale, 1.0f);
  slider->SetValueWithoutNotify(eng::RenderSettings::Get().renderScale());
  eng::GameObject* track = Widget("Level", card, {0.5f, 0}, {0, 170}, {360, 26});
  track->AddComponent<eng::Image>()->color = {0.2f, 0.2f, 0.25f, 1};
  auto* fill = Widget("LevelFill", track, {0.5f, 0.5f}, {0, 0}, {360, 26})->AddComponent<eng::Image>();
  fill->color = {0.30f, 0.80f, 0.35f, 1};
  fill->fill = eng::Image::Fill::Horizontal;
  // The bar shows the scale itself, not the slider's position: at the slider's lowest point it is
  // still filled to kMinScale.
  fill->SetFillAmount(eng::RenderSettings::Get().renderScale());
  eng::Ref<eng::Image> fillRef = fill->ref();
  // The scale is applied even if the bar is gone; only the redraw of the bar depends on the
  // reference.
  slider->onValueChanged.AddPersistentListener([fillRef](float v) {
    eng::RenderSettings::Get().SetRenderScale(v);
    if (fillRef) fillRef->SetFillAmount(v);
  }, slider);
  auto* field = Widget("NameField", card, {0.5f, 0}, {0, 250}, {360, 70})->AddComponent<eng::InputField>();
  field->placeholder = "Shop name";
  field->characterLimit = 20;

  // An item's picture as the catalogue cards show it: the first catalogue item's own model.
  const auto& items = content::Data().catalogue.entries;
  // An empty catalogue has no first entry to take, so the HUD then goes without the picture.
  if (!items.empty()) {
    eng::GameObject* picture = Widget("ItemPicture", canvas, {1, 0}, {-160, 300}, {240, 240});
    auto* img = picture->AddComponent<eng::Image>();
    img->color = {0.55f, 0.6f, 0.68f, 1.0f};
    img->sprite = items.front().data.ItemImage;
  }
}

void Build() {
  eng::Engine& e = eng::E();
  content::EnsureTemplates();  // the item models the picture is drawn from

  eng::GameObject* sun = e.CreateObject("Sun");
  sun->SetEulerAngles({55.0f, -35.0f, 0.0f});
  auto* light = sun->AddComponent<eng::Light>();
  light->color = {1.0f, 0.96f, 0.88f, 1.0f};
  // The light button restores this same 0.9, so change both together or the room will look
  // different after switching off and on.
  light->intensity = 0.9f;
  light->ambient = {0.38f, 0.40f, 0.46f, 1.0f};

  // Room 8 m wide, 10 m deep, 3 m high. The ceiling casts no shadow, so the sun reaches the floor.
  const Color wall{0.86f, 0.82f, 0.74f, 1}, floor{0.55f, 0.42f, 0.30f, 1};
  // Centred at -0.05 and 0.1 thick, the floor has its top at y = 0, the level from which the other
  // heights are reckoned.
  Solid("Floor", Primitive::Box, floor, {0, -0.05f, 0}, {8, 0.1f, 10});
  // The inner face lies at 5.05 - 0.05 = 5, where the floor ends; the extra 0.2 of width covers
  // the ends of the side walls, leaving no gap in the corners.
  Solid("WallBack", Primitive::Box, wall, {0, 1.5f, 5.05f}, {8.2f, 3, 0.1f});
  Solid("WallLeft", Primitive::Box, {0.78f, 0.84f, 0.80f, 1}, {-4.05f, 1.5f, 0}, {0.1f, 3, 10});
  Solid("WallRight", Primitive::Box, wall, {4.05f, 1.5f, 0}, {0.1f, 3, 10});
  Solid("WallFront", Primitive::Box, wall, {0, 1.5f, -5.05f}, {8.2f, 3, 0.1f});
  Solid("Ceiling", Primitive::Box, {0.92f, 0.92f, 0.90f, 1}, {0, 3.05f, 0}, {8.2f, 0.1f, 10.2f}, false);
  Solid("Beam", Primitive::Box, {0.45f, 0.33f, 0.24f, 1}, {0, 2.9f, 1}, {8, 0.2f, 0.3f});

  Solid("Counter", Primitive::Box, {0.30f, 0.45f, 0.70f, 1}, {-2.2f, 0.5f, 2.5f}, {2.4f, 1.0f, 0.8f});
  Solid("CrateA", Primitive::Box, {0.80f, 0.62f, 0.35f, 1}, {1.2f, 0.3f, 1.5f}, {0.6f, 0.6f, 0.6f});
  Solid("CrateB", Primitive::Box, {0.80f, 0.62f, 0.35f, 1}, {1.9f, 0.25f, 1.9f}, {0.5f, 0.5f, 0.5f});
  // Stacked on CrateA: its underside is at 0.85 - 0.25 = 0.6, which is CrateA's top.
  Solid("CrateC", Primitive::Box, {0.75f, 0.55f, 0.30f, 1}, {1.5f, 0.85f, 1.7f}, {0.5f, 0.5f, 0.5f});
  Solid("Barrel", Primitive::Cylinder, {0.70f, 0.20f, 0.18f, 1}, {2.8f, 0.5f, 3.5f}, {0.7f, 1.0f, 0.7f});
  Solid("Ball", Primitive::Sphere, {0.95f, 0.80f, 0.20f, 1}, {-0.6f, 0.3f, 0.8f}, {0.6f, 0.6f, 0.6f});
  Solid("Visitor", Primitive::Capsule, {0.35f, 0.65f, 0.40f, 1}, {-1.0f, 0.9f, 3.6f}, {0.5f, 1.8f, 0.5f});
  // Raised 5 mm, because a plane level with the floor's top would flicker against it.
  Solid("Rug", Primitive::Plane, {0.60f, 0.20f, 0.30f, 1}, {0.2f, 0.005f, 0.5f}, {2.0f, 1, 1.4f}, false);

  // A price tag on the front of the lower crate: a white card with the price in front of it.
  eng::GameObject* tag = Solid("PriceTag", Primitive::Box, {0.97f, 0.97f, 0.93f, 1}, {1.2f, 0.32f, 1.19f},
                               {0.40f, 0.20f, 0.02f}, false);
  auto* wt = tag->AddComponent<eng::WorldText>();
  wt->text = "<b>$2.50</b>";
  wt->color = {0.10f, 0.10f, 0.12f, 1};
  wt->height = 0.13f;
  // The card's front face is 0.01 before its centre, so this puts the text another 0.01 clear of
  // it, on the camera's side.
  wt->offset = {0, 0, -0.02f};

  eng::GameObject* eye = e.CreateObject("Main Camera");
  eye->SetLocalPosition({0.3f, 1.6f, -3.6f});
  eye->SetEulerAngles({14.0f, 4.0f, 0.0f});
  eye->AddComponent<eng::Camera>();

  BuildHud(light);
}

}  // namespace

// Build is handed over uncalled, so registering creates none of the room's objects.
void RegisterTestRoomScene() { eng::Engine::RegisterScene(kTestRoomScene, Build); }

}  // namespace content
