#pragma once
// The cash side of the main register: the bill the served customer hands over, the change still
// owed (falls with each coin or bill paid out onto the counter, rises with each taken back), the
// change label, the drawer's close, and the completion of a cash sale. All amounts are whole cents.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "shop_state/Money.h"

namespace eng {
class Animator;
class Text;
}  // namespace eng

class CashRegisterHandler : public eng::Behaviour<CashRegisterHandler> {
 public:
  static constexpr money::Cents kBills[] = {1000, 2000, 5000, 10000};
  static constexpr int kDrawerClip = 19;

  eng::ObjRef MoneyCanvas;  // the open drawer's panel with the change label
  eng::Ref<eng::Text> changeText;
  money::Cents change = 0;       // still owed; below zero when too much was paid out
  money::Cents changeFixed = 0;  // the change owed when the bill was chosen
  std::vector<eng::ObjRef> SmallCoinSlots;  // where paid-out coins land
  std::vector<eng::ObjRef> BigCoinSlots;    // where paid-out bills land
  std::vector<eng::ObjRef> currentBills;    // the loose pieces on the counter
  eng::ObjRef slotOut;                      // where a paid-out piece flies first
  eng::ObjRef BillCanvas;                   // the bill prompt (SetBillText)
  money::Cents billWeUse = 0;               // the bill the customer handed over
  eng::Ref<eng::Animator> registerCash;     // the drawer's animator

  // The smallest bill strictly above the total; none at 100 or more, which the payment rule
  // never sends to cash.
  static std::optional<money::Cents> BillFor(money::Cents total);
  static std::string ChangeLabel(money::Cents change);

  // The customer hands over the bill for the basket total: the change owed and the prompt.
  void CalculateBigBill();
  // Completes the cash sale; the caller has checked that the change is settled.
  void FinishCashPayment();
  // Shuts the drawer and ends the cash payment.
  void CloseCashier();
  // The drawer's own interactable (the first child of this object), or none.
  class InteractObject* Drawer() const;

  void Awake() override;
  void Start() override;
  void Update() override;
};
