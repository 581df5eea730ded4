#include "shop_state/XPFill.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/Numbers.h"
#include "engine/save/SaveStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shop_state/GlobalVariables.h"
#include "shop_state/SFXHandler.h"
#include "shop_state/SaveGameData.h"

float XPFill::fill = 0.0f;
eng::Ref<eng::Image> XPFill::FillImage;
eng::Ref<eng::Animator> XPFill::fillAnimator;
std::weak_ptr<const bool> XPFill::winCo;
bool XPFill::startPop = false;

void XPFill::ResetStatics() {
  fill = 0.0f;
  FillImage = nullptr;
  fillAnimator = nullptr;
  winCo.reset();
  startPop = false;
}

void XPFill::AddFill(float amount) {
  // XP is only ever earned: a negative amount would take back progress.
  if (!std::isfinite(amount) || amount < 0.0f) {
    eng::Log::Error("XPFill: ignored the amount " + eng::FormatNumber(amount));
    return;
  }
  fill = fill + amount;
  if (eng::Animator* a = fillAnimator.get()) a->Play("FillWooble");
  if (fill < 1.0f) {
    eng::SaveStore::Save("XPFill", fill);
    return;
  }
  // The level and the emptied bar in one commit: a kill between them would level up twice.
  eng::SaveStore::Batch batch;
  fill = 0.0f;  // what went past 1 is dropped
  if (SaveGameData::StoreLevel < SaveGameData::kMaxStoreLevel) {
    SaveGameData::StoreLevel = SaveGameData::StoreLevel + 1;
    SaveGameData::SaveStoreLevel();
    startPop = true;
  } else {
    eng::Log::Info("XPFill: the store level is at its cap; no level-up");
  }
  eng::SaveStore::Save("XPFill", fill);
}

void XPFill::Start() {
  FillImage = gameObject()->GetComponent<eng::Image>();
  eng::GameObject* parent = gameObject()->parent().get();
  fillAnimator = parent ? parent->GetComponent<eng::Animator>() : nullptr;
  const float saved = eng::SaveStore::LoadOr<float>("XPFill", 0.0f);
  // The save is outside input: only a fill in [0, 1) is one this bar could have written.
  if (std::isfinite(saved) && saved >= 0.0f && saved < 1.0f) {
    fill = saved;
  } else {
    eng::Log::Error("XPFill: the saved fill is out of range; starts at 0");
    fill = 0.0f;
  }
}

void XPFill::Update() {
  if (eng::Image* img = FillImage.get()) img->SetFillAmount(fill);
  if (eng::Text* t = levelText.get()) t->text = "STORE LEVEL " + std::to_string(SaveGameData::StoreLevel);
  if (startPop && !PopupRunning()) StartRoutine(LevelW());
}

eng::GameObject* XPFill::AnimatedCard() const {
  eng::GameObject* win = levelWin.get();
  eng::GameObject* first = win ? win->GetChild(0) : nullptr;
  return first ? first->GetChild(1) : nullptr;
}

eng::Routine XPFill::LevelW() {
  // Lives in this routine's frame: when the frame goes, for any reason, the guard reads unset.
  auto running = std::make_shared<const bool>(true);
  winCo = running;
  co_await eng::WaitSeconds{1.0f};
  if (GlobalVariables* g = GlobalVariables::GlobalVariablesG.get())
    if (SFXHandler* s = g->sfxHandler.get()) s->playSFX(16);
  eng::GameObject* win = levelWin.get();
  if (win) win->SetActive(true);
  eng::GameObject* card = AnimatedCard();
  if (card)
    card->SetActive(true);
  else
    eng::Log::Error("XPFill: the level-up popup has no animated card; shown without it");
  co_await eng::WaitSeconds{3.0f};
  if ((card = AnimatedCard())) card->SendMessage("ScaleDown");
  co_await eng::WaitSeconds{0.6f};
  if ((win = levelWin.get())) win->SetActive(false);
  startPop = false;
}
