/*
 * Copies three slider values into the colour of every listed surface and clears other interface
 * objects away while enabled. Awake wires the sliders to UpdateColor; OnEnable records what it
 * hides in hidden_, which OnDisable restores before it saves the colour.
 */
#include "shop_state/ColorPicker.h"

#include "engine/render/MeshRenderer.h"
#include "engine/save/SaveStore.h"
#include "shop_state/GlobalVariables.h"

void ColorPicker::Awake() {
  // The listeners are added once; a second pass would run UpdateColor twice per slider change.
  if (bound_) return;
  bound_ = true;
  for (eng::Ref<eng::Slider>* s : {&redSlider, &greenSlider, &blueSlider})
    if (eng::Slider* slider = s->get()) slider->onValueChanged.AddListener([this](float) { UpdateColor(); }, this);
}

void ColorPicker::OnEnable() {
  hidden_.clear();
  GlobalVariables* g = GlobalVariables::GlobalVariablesG.get();
  if (!g) return;
  for (const eng::ObjRef& r : {g->TouchRig, g->HUD, g->ComputerUI}) {
    eng::GameObject* o = r.get();
    if (!o || !o->activeSelf()) continue;  // nothing to bring back later
    o->SetActive(false);
    hidden_.push_back(r);
  }
}

void ColorPicker::OnDisable() {
  // In a scene's teardown the others may be going too: bring back only what still lives.
  for (const eng::ObjRef& r : hidden_)
    if (eng::GameObject* o = r.get(); o && !o->IsDestroyed()) o->SetActive(true);
  hidden_.clear();
  for (const auto& r : playerMaterial)
    if (const eng::MeshRenderer* m = r.get()) {
      // The first live surface is enough, as UpdateMaterialColor gives them all one colour; with
      // none, nothing is saved.
      eng::SaveStore::Save("ShopColor", m->color);
      break;
    }
}

void ColorPicker::UpdateColor() {
  const eng::Slider* r = redSlider.get();
  const eng::Slider* g = greenSlider.get();
  const eng::Slider* b = blueSlider.get();
  if (!r || !g || !b) return;
  UpdateMaterialColor({r->value(), g->value(), b->value(), 1.0f});
}

void ColorPicker::UpdateMaterialColor(const eng::Color& color) {
  for (const auto& r : playerMaterial)
    if (eng::MeshRenderer* m = r.get()) m->color = color;
}
