#pragma once
// The component behind every object the player works with the interact button: doors, the
// computer's switch, the open/closed sign, the register drawer, its coins and bills and the loose
// pieces paid out, the customer's card and cash, and the customer's items on the counter. Each
// object carries one or more role flags; a tap runs the set roles in one fixed order, and
// GlobalVariables::InteractProgress keeps taps from overlapping while a role's action runs.
#include <glm/vec3.hpp>
#include <string>

#include "engine/core/Engine.h"

namespace eng {
class Animator;
}  // namespace eng

class AnimateObject;
class DollarStatus;

class InteractObject : public eng::Behaviour<InteractObject> {
 public:
  static constexpr float kTapDelay = 0.01f;
  static constexpr int kTapClip = 6;
  static constexpr const char* kEnterCashier = "ENTER CASHIER TO SCAN ITEM!";
  static constexpr const char* kEnterRegister = "ENTER CASH REGISTER!";
  static constexpr const char* kNoCustomer = "NO CUSTOMER NEARBY!";
  static constexpr const char* kInvalidAmount = "INVALID AMOUNT!";
  static constexpr const char* kCashOpened = "CASH REGISTER OPENED!";
  static constexpr const char* kShopOpened = "SHOP OPENED!";
  static constexpr const char* kShopClosed = "SHOP CLOSED!";
  static constexpr const char* kSignName = "DoorOpener";
  static constexpr float kTurnSeconds = 0.4f;    // doors and the sign
  static constexpr float kFlightSeconds = 0.4f;  // a paid-out piece, each leg
  static constexpr float kPieceTurnSeconds = 0.3f;
  static constexpr float kTerminalSeconds = 1.0f;

  bool currentStatus = false;       // door or sign: open
  glm::vec3 doorOpen{0.0f};         // door: local Euler angles when open
  glm::vec3 doorClose{0.0f};        // door: local Euler angles when closed
  eng::ObjRef targetTurnOn;         // computer switch: what a tap shows
  bool Door = false;
  bool Computer = false;
  bool OpenShop = false;
  bool CheckoutItem = false;
  bool Scanned = false;             // a checkout item whose scan has started
  bool BankCard = false;
  bool BankInput = false;
  bool CashRegister = false;
  bool DollarBill = false;
  bool ChargebackBill = false;
  bool CashHandy = false;
  bool CheckCashAmount = false;
  std::string OptimizedLight;       // a highlight profile
  eng::Ref<AnimateObject> animateObject;
  eng::Ref<eng::Animator> registerAnimator;
  bool registerStatus = false;      // drawer: open
  eng::Ref<DollarStatus> dollarStatus;
  eng::ObjRef objBack;
  eng::ObjRef myFlyBack;            // where a taken-back piece flies
  eng::ObjRef tempMoney;            // the loose piece this coin or bill made last

  // The interact button's action.
  void Interact();
  // Clears GlobalVariables::InteractProgress.
  void Reset();
  // The sign's turn: open when closed and back, with its toast (the sign's role, and the debug
  // panel's toggle).
  void FlipSign();
  // A paid-out piece (tempMoney) has reached slotOut: it lands on the counter, the change falls.
  void FinishDollar();
  // This loose piece has flown back: the change rises and the piece goes.
  void DeductPayment();

  void Start() override;
  const eng::MethodTable* Methods() const override;

 private:
  eng::Routine InteractDO();
  void FindLinks();
  // The roles, in the order a tap runs them. Each answers whether it keeps InteractProgress
  // set for an action still running (a turn, a flight, a scan, the open terminal).
  bool RoleCheckCashAmount();
  bool RoleDollarBill();
  bool RoleChargebackBill();
  bool RoleCashRegister();
  bool RoleBankCard();
  bool RoleCashHandy();
  bool RoleCheckoutItem();
  bool RoleDoor();
  bool RoleComputer();
  bool RoleOpenShop();
  // First frame of the sign ("DoorOpener"): every day starts closed.
  void CloseSignAtStart();
  void TurnSign(bool open);
  // First frame of a coin, bill or loose piece: its value record.
  void FindDollarStatus();
};
