// The aimable kinds the look-ray binds, one entry per layer. Each owner of an aimable class adds
// its entry here when its class lands, naming its component and the operations of its buttons:
//   6  stock box       BoxDataHolder:      use PickUp, drop DropObjectStart, dropping dropinProgress,
//                                          itemId secretItemId, units its occupied slots
//   8  shelf bar       ShelfData:          fillPrompt promptChildren, erasePrompt promptErase
//   11 shelf unit      ShelfDataHolder:    use MoveShelf
//   12 furniture box   BigBoxDataHolder:   use Unpack
//   13 price tag       ChangeItemPrice:    use CallChange
//   15 interactable    InteractObject:     use Interact
//   18 side cashier    SideCashier:        use MoveShelf, destroy DestroyShelf
//   19 vending machine VendingMachineData: use MoveShelf, destroy DestroyShelf
// for example:
//   AimKind box = AimKind::Of<BoxDataHolder>();
//   box.use = [](eng::Component& c) { static_cast<BoxDataHolder&>(c).PickUp(); };
//   Raycasting::kinds[Raycasting::kStockBox] = box;
#include "content/ShopScene.h"
#include "customers/SideCashier.h"
#include "customers/InteractObject.h"
#include "player/Raycasting.h"
#include "stock/BigBoxDataHolder.h"
#include "stock/BoxDataHolder.h"
#include "stock/ChangeItemPrice.h"
#include "stock/ShelfData.h"
#include "stock/ShelfDataHolder.h"
#include "stock/SlotListener.h"
#include "stock/VendingMachineData.h"

namespace content {

void RegisterAimKinds() {
  Raycasting::kinds = {};

  AimKind box = AimKind::Of<BoxDataHolder>();
  box.use = [](eng::Component& c) { static_cast<BoxDataHolder&>(c).PickUp(); };
  box.drop = [](eng::Component& c) { static_cast<BoxDataHolder&>(c).DropObjectStart(); };
  box.dropping = [](const eng::Component& c) { return static_cast<const BoxDataHolder&>(c).dropinProgress; };
  box.itemId = [](const eng::Component& c) { return static_cast<const BoxDataHolder&>(c).secretItemId; };
  box.units = [](const eng::Component& c) {
    int n = 0;
    for (const eng::ObjRef& r : static_cast<const BoxDataHolder&>(c).Slots)
      if (const SlotListener* l = r ? r->GetComponent<SlotListener>() : nullptr; l && l->Occupied) ++n;
    return n;
  };
  Raycasting::kinds[Raycasting::kStockBox] = box;

  AimKind bar = AimKind::Of<ShelfData>();
  bar.fillPrompt = [](const eng::Component& c) { return static_cast<const ShelfData&>(c).promptChildren.get(); };
  bar.erasePrompt = [](const eng::Component& c) { return static_cast<const ShelfData&>(c).promptErase.get(); };
  Raycasting::kinds[Raycasting::kShelfBar] = bar;

  AimKind unit = AimKind::Of<ShelfDataHolder>();
  unit.use = [](eng::Component& c) { static_cast<ShelfDataHolder&>(c).MoveShelf(); };
  Raycasting::kinds[Raycasting::kShelfUnit] = unit;

  AimKind furniture = AimKind::Of<BigBoxDataHolder>();
  furniture.use = [](eng::Component& c) { static_cast<BigBoxDataHolder&>(c).Unpack(); };
  Raycasting::kinds[Raycasting::kFurnitureBox] = furniture;

  AimKind tag = AimKind::Of<ChangeItemPrice>();
  tag.use = [](eng::Component& c) { static_cast<ChangeItemPrice&>(c).CallChange(); };
  Raycasting::kinds[Raycasting::kPriceTag] = tag;

  AimKind cashier = AimKind::Of<SideCashier>();
  cashier.use = [](eng::Component& c) { static_cast<SideCashier&>(c).MoveShelf(); };
  cashier.destroy = [](eng::Component& c) { static_cast<SideCashier&>(c).DestroyShelf(); };
  Raycasting::kinds[Raycasting::kSideCashier] = cashier;
  AimKind vending = AimKind::Of<VendingMachineData>();
  vending.use = [](eng::Component& c) { static_cast<VendingMachineData&>(c).MoveShelf(); };
  vending.destroy = [](eng::Component& c) { static_cast<VendingMachineData&>(c).DestroyShelf(); };
  Raycasting::kinds[Raycasting::kVendingMachine] = vending;
  AimKind interact = AimKind::Of<InteractObject>();
  interact.use = [](eng::Component& c) { static_cast<InteractObject&>(c).Interact(); };
  Raycasting::kinds[Raycasting::kInteractable] = interact;
}

}  // namespace content
