#pragma once
// One upgrade's buttons: the first expansion, the second expansion or shop colouring, bought once
// with money and remembered in the save.
#include <string>

#include "engine/core/Engine.h"
#include "shop_state/Money.h"

class CheckMyStatus : public eng::Behaviour<CheckMyStatus> {
 public:
  static inline const std::string kExpand = "Expand";
  static inline const std::string kExpandLV2 = "ExpandLV2";
  static inline const std::string kCanColor = "CanColor";
  static inline const std::string kUnlocked = "ITEM UNLOCKED!";
  static constexpr int kUnlockClip = 8;

  eng::ObjRef Unlocked;  // shown once the upgrade is owned
  eng::ObjRef Buy;       // shown while it is not
  eng::ObjRef lv2Buy;    // the second expansion's buy element ("Expand" only)
  std::string checkWhat;
  money::Cents myPrice = 0;  // whole cents

  // Both read the flags: the first frame after the load, and each time the panel opens.
  void Start() override;
  void OnEnable() override;
  void CheckStatus();
  // Refuses without charge an upgrade already owned, an unknown one, and one the balance does not
  // cover.
  void TryBuy();
  const eng::MethodTable* Methods() const override;

  // Whether the upgrade named by `what` is owned; false for an unknown name.
  static bool Owned(const std::string& what);

 private:
  void ShowOwned(bool owned);
};
