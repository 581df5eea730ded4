/*
 * Drives one upgrade's shop objects from the ownership flags in SaveGameData. checkWhat picks the
 * upgrade; CheckStatus turns its flag into shown or hidden objects, while TryBuy goes through a
 * chain of refusals before it sets and saves the flag, deducts the price and updates the scene.
 * The flags are static, so a component for one expansion sees a purchase made through another.
 */
#include "shop_state/CheckMyStatus.h"

#include "shop_state/GlobalVariables.h"
#include "shop_state/SaveGameData.h"
#include "stock/ShopFeedback.h"
#include "stock/UpdateTotalBalance.h"

namespace {

void SetShown(const eng::ObjRef& r, bool shown) {
  if (eng::GameObject* g = r.get()) g->SetActive(shown);
}

eng::ObjRef Wall(bool second) {
  // The walls hang off the save object; without one the result is an empty reference, and SetShown
  // skips a reference that gives null.
  SaveGameData* save = SaveGameData::SaveGameGlobal.get();
  if (!save) return {};
  return second ? save->removeWallLV2 : save->removeWall;
}

}  // namespace

bool CheckMyStatus::Owned(const std::string& what) {
  if (what == kExpand) return SaveGameData::shopExpand;
  if (what == kExpandLV2) return SaveGameData::shopExpandLV2;
  if (what == kCanColor) return SaveGameData::canColor;
  return false;
}

void CheckMyStatus::Start() { CheckStatus(); }
void CheckMyStatus::OnEnable() { CheckStatus(); }

void CheckMyStatus::ShowOwned(bool owned) {
  SetShown(Unlocked, owned);
  SetShown(Buy, !owned);
}

void CheckMyStatus::CheckStatus() {
  if (checkWhat == kExpand) {
    ShowOwned(SaveGameData::shopExpand);
    // The second expansion goes on sale with the first, on every later day too.
    if (SaveGameData::shopExpand && !SaveGameData::shopExpandLV2) SetShown(lv2Buy, true);
  } else if (checkWhat == kCanColor) {
    ShowOwned(SaveGameData::canColor);
  } else if (checkWhat == kExpandLV2) {
    // Without the first expansion neither object is touched, so both keep the state they already
    // had.
    if (SaveGameData::shopExpand) ShowOwned(SaveGameData::shopExpandLV2);
  }
}

void CheckMyStatus::TryBuy() {
  if (checkWhat != kExpand && checkWhat != kExpandLV2 && checkWhat != kCanColor) {
    eng::Log::Error("CheckMyStatus: unknown upgrade \"" + checkWhat + "\"; nothing bought");
    return;
  }
  if (Owned(checkWhat)) {  // a button left over from before the load, or a second tap
    eng::Log::Info("CheckMyStatus: " + checkWhat + " is owned already; not sold again");
    CheckStatus();
    return;
  }
  if (checkWhat == kExpandLV2 && !SaveGameData::shopExpand) {
    eng::Log::Error("CheckMyStatus: the second expansion needs the first; nothing bought");
    return;
  }
  // InRange accepts negative amounts too, hence the separate sign test; a price of 0 passes.
  if (!money::InRange(myPrice) || myPrice < 0) {
    eng::Log::Error("CheckMyStatus: " + checkWhat + " has no valid price; nothing bought");
    return;
  }
  // A price equal to the balance is accepted: with 5000 cents, 5000 buys and 5001 is refused.
  if (myPrice > SaveGameData::BalanceCents) {
    stock::Toast(UpdateTotalBalance::kNotEnoughMoney);
    return;
  }
  // The flag is saved before the money goes, each at once.
  if (checkWhat == kExpand) {
    SaveGameData::shopExpand = true;
    SaveGameData::SaveExpand();
  } else if (checkWhat == kExpandLV2) {
    SaveGameData::shopExpandLV2 = true;
    SaveGameData::SaveExpandLV2();
  } else {
    // Only kCanColor gets here, because unknown names were turned away at the top.
    SaveGameData::canColor = true;
    SaveGameData::SaveCanColor();
  }
  SaveGameData::DeductBalanceCents(myPrice);
  stock::Toast(kUnlocked);
  stock::PlaySfx(kUnlockClip);
  if (checkWhat == kExpand) SetShown(Wall(false), false);
  if (checkWhat == kExpandLV2) SetShown(Wall(true), false);
  ShowOwned(true);
  if (checkWhat == kExpand) SetShown(lv2Buy, true);
}

const eng::MethodTable* CheckMyStatus::Methods() const {
  static const eng::MethodTable table{ENG_METHOD(CheckMyStatus, TryBuy), ENG_METHOD(CheckMyStatus, CheckStatus)};
  return &table;
}
