#include "player/EraserAction.h"

#include "engine/anim/ClipPlayer.h"
#include "shop_state/GlobalVariables.h"
#include "shop_state/SFXHandler.h"

void EraserAction::Start() {
  eng::GameObject* puff = gameObject()->childCount() > 0 ? gameObject()->GetChild(0) : nullptr;
  _particleSystem = puff ? puff->GetComponent<eng::ClipPlayer>() : nullptr;
}

void EraserAction::ShootParticle() {
  if (eng::ClipPlayer* p = _particleSystem.get())
    if (p->HasClip(kPuffClip)) p->Play(kPuffClip);
  GlobalVariables* g = GlobalVariables::GlobalVariablesG.get();
  if (SFXHandler* sfx = g ? g->sfxHandler.get() : nullptr) sfx->playSFX(kEraseSound);
}

const eng::MethodTable* EraserAction::Methods() const {
  static const eng::MethodTable table{ENG_METHOD(EraserAction, ShootParticle)};
  return &table;
}
