/*
 * Toggles the music object and saves the choice. status holds the state the next press will apply,
 * the opposite of the current one, so turn uses it before flipping it.
 */
#include "shop_state/MusicSwitch.h"

#include "engine/ui/Text.h"
#include "shop_state/SavedSettings.h"

void MusicSwitch::Start() {
  eng::GameObject* m = music.get();
  // With nothing saved, the object's own state in the scene decides.
  const bool on = settings::Load<bool>(kKey, m ? m->activeSelf() : true);
  if (m) m->SetActive(on);
  status = !on;
  ShowCaption();
}

void MusicSwitch::turn() {
  if (eng::GameObject* m = music.get()) m->SetActive(status);
  settings::Save(kKey, status);
  status = !status;
  ShowCaption();
}

void MusicSwitch::ShowCaption() {
  if (eng::Text* t = caption.get()) t->text = status ? "Music: off" : "Music: on";
}

const eng::MethodTable* MusicSwitch::Methods() const {
  static const eng::MethodTable table{ENG_METHOD(MusicSwitch, turn)};
  return &table;
}
