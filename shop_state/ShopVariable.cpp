#include "shop_state/ShopVariable.h"

#include "engine/render/Camera.h"

eng::Ref<ShopVariable> ShopVariable::ShopGlobal;

void ShopVariable::Awake() {
  // Every day starts closed and empty, bound or not; a slot list wired with entries starts empty.
  currentlySomeoneChoosing = false;
  Open = false;
  MainCashierOccupied = false;
  SellProgress = false;
  exitBlocked = false;
  currentlyCashierMode = false;
  CurrentPeopleInside = 0;
  CurrentShopItems.clear();
  if (!ShopGlobal || ShopGlobal->IsDestroyed()) ShopGlobal = ref();
}

void ShopVariable::Start() {
  eng::GameObject* cam = shopCamera.get();
  shopCameraReal = cam ? cam->GetComponent<eng::Camera>() : nullptr;
}
