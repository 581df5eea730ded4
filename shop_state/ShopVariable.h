#pragma once
// The shop hub: the state of the shop as customers see it, the checkout flags, the lists of
// choosable slots, side cashiers and vending machines, and the scene's waypoints and spots.
#include <vector>

#include "engine/core/Engine.h"

namespace eng {
class Camera;
}  // namespace eng

class SlotData;
class SideCashier;
class VendingMachineData;
class MouseLook;
class CashierQueue;
class ShopItemGiver;

class ShopVariable : public eng::Behaviour<ShopVariable> {
 public:
  static eng::Ref<ShopVariable> ShopGlobal;

  int CurrentPeopleInside = 0;  // customers who have chosen and not yet paid
  bool Open = false;            // written only by the open/closed sign after the creation reset
  bool MainCashierOccupied = false;
  bool SellProgress = false;    // a checkout-item scan runs
  bool exitBlocked = false;     // the player may not leave cashier mode
  bool currentlyCashierMode = false;
  bool currentlyCashPayment = false;
  bool currentlySomeoneChoosing = false;
  bool haveDestination = false;
  std::vector<eng::Ref<SlotData>> CurrentShopItems;  // filled slots customers may choose
  std::vector<eng::Ref<SideCashier>> CurrentSideCashiers;
  std::vector<eng::Ref<VendingMachineData>> CurrentVendingMachines;
  std::vector<eng::ObjRef> LookWaypoints;
  std::vector<eng::ObjRef> LeaveWaypoints;  // element 0 is the exit
  std::vector<eng::ObjRef> CheckoutSlots;
  std::vector<eng::ObjRef> EndCheckoutSlots;
  std::vector<eng::ObjRef> WaitCheckOut;
  eng::ObjRef UnpackZone;
  eng::ObjRef CheckoutEnd;
  eng::ObjRef ShopUIContent;
  eng::ObjRef ShopUIContentPrefab;
  eng::ObjRef shopCamera;
  eng::Ref<eng::Camera> shopCameraReal;
  eng::Ref<MouseLook> shopMouse;
  eng::ObjRef arrowHelper;
  eng::Ref<CashierQueue> cashierQueue;
  eng::Ref<ShopItemGiver> shopItemGiver;

  void Awake() override;
  void Start() override;
};
