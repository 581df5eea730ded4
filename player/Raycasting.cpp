/*
 * Turns what the camera looks at into HUD buttons. Update casts the ray, stores the result in the
 * static hit and passes the object and its layer through the blocks in a fixed order, or calls
 * NoHit. A block asks the layer's entry in kinds for the aimed component and tests a condition
 * function, then shows and binds its button or hides it. The two last-bar references,
 * priceAnimator and boxDataHolder carry the aim from frame to frame, so that prompts and the panel
 * change only when the target does.
 */
#include "player/Raycasting.h"

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/ui/Button.h"
#include "player/InventoryHandler.h"
#include "player/SetTextData.h"
#include "shop_state/GlobalVariables.h"
#include "shop_state/NotificationHandler.h"
#include "shop_state/ShopVariable.h"

// Indexed directly by layer number. The operations in an entry may be empty, so they are tested
// before they are called or bound.
std::array<AimKind, 32> Raycasting::kinds;
eng::RaycastHit Raycasting::hit;
eng::Ref<eng::Component> Raycasting::boxDataHolder;

namespace {

// A hub that is destroyed counts as missing. Flag then reads false, so a condition that needs a
// flag to be off passes without a hub and one that needs it on fails.
GlobalVariables* G() {
  GlobalVariables* g = GlobalVariables::GlobalVariablesG.get();
  return g && !g->IsDestroyed() ? g : nullptr;
}
bool Flag(bool GlobalVariables::*f) {
  GlobalVariables* g = G();
  return g && g->*f;
}
// Without a shop object the shop counts as closed, and NobodyInside counts it as empty.
bool ShopOpen() {
  ShopVariable* s = ShopVariable::ShopGlobal.get();
  return s && s->Open;
}
bool NobodyInside() {
  ShopVariable* s = ShopVariable::ShopGlobal.get();
  return !s || s->CurrentPeopleInside < 1;
}
bool SellRunning() {
  ShopVariable* s = ShopVariable::ShopGlobal.get();
  return s && s->SellProgress;
}
// Needs no test of holdingSomething, because ClearHand empties the name together with that flag.
bool EraserNamed() { return InventoryHandler::currentInventoryItem == Raycasting::kEraser; }

// The conditions of the buttons, tested when the aim binds them and again when they are pressed.
bool InteractOk() { return !Flag(&GlobalVariables::InteractProgress) && !SellRunning(); }
// An open shop is left out of this condition on purpose: EraseBlock has to tell that case apart to
// show its notification.
bool EraseOk() { return !Flag(&GlobalVariables::buildingPlaceMode) && EraserNamed() && NobodyInside(); }
bool PriceOk() {
  return !Flag(&GlobalVariables::buildingPlaceMode) && !Flag(&GlobalVariables::rearrangeItem) &&
         !InventoryHandler::holdingSomething;
}
bool FreeHandsOk() {
  return !Flag(&GlobalVariables::holdingBox) && !Flag(&GlobalVariables::buildingPlaceMode) &&
         !Flag(&GlobalVariables::rearrangeItem) && !InventoryHandler::holdingSomething;
}
// Needs a tool in hand where FreeHandsOk needs none, so a fixture is not offered for moving and
// destroying at the same time.
bool DestroyOk() {
  return !Flag(&GlobalVariables::holdingBox) && !Flag(&GlobalVariables::buildingPlaceMode) &&
         !Flag(&GlobalVariables::rearrangeItem) && InventoryHandler::holdingSomething && EraserNamed() &&
         NobodyInside();
}
bool FillOk() {
  return Flag(&GlobalVariables::holdingBox) && !Flag(&GlobalVariables::buildingPlaceMode) &&
         !InventoryHandler::holdingSomething;
}
// The opposite of FillOk on holdingBox: with a box in the arms the bars can be filled, without one
// a box can be picked up.
bool PickUpOk() {
  return !Flag(&GlobalVariables::holdingBox) && !Flag(&GlobalVariables::buildingPlaceMode) &&
         !InventoryHandler::holdingSomething;
}
// A box kind without a dropping test counts as not being dropped.
bool Dropping(const eng::Component& box) {
  const AimKind& k = Raycasting::kinds[Raycasting::kStockBox];
  return k.dropping && k.dropping(box);
}
bool DropOk(const eng::Component& box) {
  return Flag(&GlobalVariables::holdingBox) && !Dropping(box) && !Flag(&GlobalVariables::moveProgress) &&
         !Flag(&GlobalVariables::buildingPlaceMode) && !InventoryHandler::holdingSomething;
}

// Objects being torn down with the scene are left alone.
void Show(eng::GameObject* o, bool on) {
  if (o && !o->IsDestroyed()) o->SetActive(on);
}
void Show(const eng::ObjRef& o, bool on) { Show(o.get(), on); }
void Show(const eng::Ref<eng::Button>& b, bool on) {
  if (eng::Button* button = b.get()) Show(button->gameObject(), on);
}
void Unbind(const eng::Ref<eng::Button>& b) {
  if (eng::Button* button = b.get()) button->onClick.RemoveAllListeners();
}
void ShowPrompt(const std::function<eng::GameObject*(const eng::Component&)>& prompt, const eng::Component* bar,
                bool on) {
  if (bar && prompt) Show(prompt(*bar), on);
}

}  // namespace

void Raycasting::Start() { boxDataHolder.reset(); }

// Makes op on target the button's only listener. The old listeners go first because binding is
// repeated while the aim stays: otherwise 60 frames on one object would make one press run op 60
// times.
void Raycasting::Bind(eng::Button* button, eng::Component& target, std::function<bool()> gate,
                      const std::function<void(eng::Component&)>& op) {
  if (!button) return;
  button->onClick.RemoveAllListeners();
  // An empty op leaves the button without a listener, so a press does nothing.
  if (!op) return;
  const eng::Ref<eng::Component> ref(&target);
  button->onClick.AddListener(
      [ref, gate = std::move(gate), op] {
        // The target may be gone by the time of the press. It is tested before gate() because the
        // gates dereference their own reference to the same target.
        eng::Component* c = ref.get();
        if (!c || c->IsDestroyed() || !gate()) return;
        op(*c);
      },
      this);
}

// The blocks call this with a null target too when their condition fails; that call is what takes
// the button away again.
void Raycasting::Offer(const eng::ObjRef& shown, const eng::Ref<eng::Button>& button, eng::Component* target,
                       int layer, bool (*ok)(), const std::function<void(eng::Component&)>& op) {
  if (target && op) {
    // The layer is compared again at the press, so an object moved to another layer since the
    // binding refuses it.
    Bind(button.get(), *target, [layer, ok, ref = eng::Ref<eng::Component>(target)] {
      return ref->gameObject()->layer == layer && ok();
    }, op);
    Show(shown, true);
  } else {
    Unbind(button);
    Show(shown, false);
  }
}

void Raycasting::Update() {
  GlobalVariables* g = G();
  eng::GameObject* cam = cameraRaycast.get();
  if (!g || !cam) return;

  distanceRay = g->buildingPlaceMode ? kBuildReach : kReach;
  eng::RaycastHit h;
  const bool got = eng::PhysicsWorld::Get().Raycast(cam->position(), cam->forward(), h, distanceRay, kRayMask);
  eng::GameObject* obj = got ? h.gameObject() : nullptr;
  // A hit without a game object is treated like no hit at all.
  if (!obj) {
    hit.collider.reset();  // the point stays where it was
    NoHit();
    return;
  }
  hit = h;
  const int layer = h.layer;

  InteractBlock(*obj, layer);
  // The notification case ends the frame here. The blocks below do not run, so their buttons stay
  // as the last completed frame left them; InteractBlock has already run.
  if (!EraseBlock(*obj, layer)) return;
  PriceTagBlock(*obj, layer);
  DestroyBlock(*obj, layer);
  MoveBlock(*obj, layer);
  UnpackBlock(*obj, layer);
  FillBlock(*obj, layer);
  PickUpBlock(*obj, layer);
}

// Dereferences G() without a test, as the blocks do, so it may be called only after Update has
// found a live hub.
void Raycasting::NoHit() {
  GlobalVariables& g = *G();
  for (const auto* b : {&g.InteractButton, &g.pickupButton, &g.MoveButton, &g.FillButton, &g.DestroyButton,
                        &g.ChangePriceButton, &g.UnpackButton})
    Unbind(*b);
  for (const auto* o : {&g.Move, &g.pickUp, &g.Fill, &g.dataObject, &g.DestroyB, &g.ChangePrice, &g.Unpack})
    Show(*o, false);
  SwitchOffPriceAnimator();
  ForgetFillBar(true);
  Show(g.EraseShelf, false);
  Show(g.eraseAllShelfButton, false);
  ForgetEraseBar(true);
  // Dropping needs no aim, so a carried box keeps its button when the ray hits nothing.
  if (g.holdingBox) {
    ShowDropWhileCarried();
  } else {
    // Forgetting the box makes the next aim at it count as a new one, so PickUpBlock fills the
    // panel again.
    boxDataHolder.reset();
    Unbind(g.dropButton);
    Show(g.drop, false);
  }
  Show(g.Interact, false);
}

void Raycasting::InteractBlock(eng::GameObject& obj, int layer) {
  GlobalVariables& g = *G();
  const AimKind& k = kinds[kInteractable];
  eng::Component* c = layer == kInteractable && InteractOk() ? k.Find(obj) : nullptr;
  Offer(g.Interact, g.InteractButton, c, layer, InteractOk, k.use);
}

bool Raycasting::EraseBlock(eng::GameObject& obj, int layer) {
  GlobalVariables& g = *G();
  const AimKind& k = kinds[kShelfBar];
  const bool holds = layer == kShelfBar && EraseOk();
  if (holds && ShopOpen()) {
    // Every frame while the aim stays: the toasts remove themselves.
    if (NotificationHandler* n = g.notificationHandler.get()) n->ShowNotification("Close the shop to use eraser!");
    return false;
  }
  eng::Component* bar = holds ? k.Find(obj) : nullptr;
  if (bar) {
    // The prompts are switched only when the bar changes. With moveProgress set the branch runs
    // for the same bar too and takes its prompt down. The old bar's prompt must go before the new
    // bar is remembered, or it would stay lit.
    if (bar != lastHitForbiddenShelf.get() || g.moveProgress) {
      ShowPrompt(k.erasePrompt, lastHitForbiddenShelf.get(), false);
      lastHitForbiddenShelf = bar;
      if (!g.moveProgress) {
        ShowPrompt(k.erasePrompt, bar, true);
        Show(g.EraseShelf, true);
        Show(g.eraseAllShelfButton, true);
      }
    }
  } else {
    ForgetEraseBar(false);
    Show(g.EraseShelf, false);
    Show(g.eraseAllShelfButton, false);
  }
  return true;
}

void Raycasting::PriceTagBlock(eng::GameObject& obj, int layer) {
  GlobalVariables& g = *G();
  const AimKind& k = kinds[kPriceTag];
  if (layer == kPriceTag && PriceOk()) {
    // May be null: a tag without an animator is still offered, just not animated.
    eng::Animator* anim = obj.GetComponent<eng::Animator>();
    if (priceAnimator.get() != anim) SwitchOffPriceAnimator();  // the aim moved from one tag to the next
    priceAnimator = anim;
    eng::Component* tag = k.Find(obj);
    if (tag && k.use) {
      Bind(g.ChangePriceButton.get(), *tag, [layer, ref = eng::Ref<eng::Component>(tag)] {
        return ref->gameObject()->layer == layer && PriceOk();
      }, k.use);
      Show(g.ChangePrice, true);
      if (anim) anim->SetEnabled(true);
      return;
    }
  }
  // Also reached on a price tag layer when the tag is not found or has no use operation; the
  // animator remembered above is then switched off again.
  Show(g.ChangePrice, false);
  Unbind(g.ChangePriceButton);
  SwitchOffPriceAnimator();
}

void Raycasting::DestroyBlock(eng::GameObject& obj, int layer) {
  GlobalVariables& g = *G();
  const bool fixture = layer == kSideCashier || layer == kVendingMachine;
  // Entry 0 only gives the reference something to bind to on other layers. The target is null
  // then, so Offer does not use the entry's operation.
  const AimKind& k = kinds[fixture ? layer : 0];
  eng::Component* c = fixture && DestroyOk() ? k.Find(obj) : nullptr;
  Offer(g.DestroyB, g.DestroyButton, c, layer, DestroyOk, k.destroy);
}

void Raycasting::MoveBlock(eng::GameObject& obj, int layer) {
  GlobalVariables& g = *G();
  const bool fixture = layer == kShelfUnit || layer == kSideCashier || layer == kVendingMachine;
  const AimKind& k = kinds[fixture ? layer : 0];
  eng::Component* c = fixture && FreeHandsOk() ? k.Find(obj) : nullptr;
  Offer(g.Move, g.MoveButton, c, layer, FreeHandsOk, k.use);
}

void Raycasting::UnpackBlock(eng::GameObject& obj, int layer) {
  GlobalVariables& g = *G();
  const AimKind& k = kinds[kFurnitureBox];
  eng::Component* c = layer == kFurnitureBox && FreeHandsOk() ? k.Find(obj) : nullptr;
  Offer(g.Unpack, g.UnpackButton, c, layer, FreeHandsOk, k.use);
}

// Works like EraseBlock, but with its own remembered bar, so the two prompts of one bar come and
// go independently.
void Raycasting::FillBlock(eng::GameObject& obj, int layer) {
  GlobalVariables& g = *G();
  const AimKind& k = kinds[kShelfBar];
  eng::Component* bar = layer == kShelfBar && FillOk() ? k.Find(obj) : nullptr;
  if (bar) {
    if (bar != lastHitShelfData.get() || g.moveProgress) {
      ShowPrompt(k.fillPrompt, lastHitShelfData.get(), false);
      lastHitShelfData = bar;
      if (!g.moveProgress) {
        ShowPrompt(k.fillPrompt, bar, true);
        Show(g.Fill, true);
      }
    }
  } else {
    ForgetFillBar(false);
    Show(g.Fill, false);
  }
}

void Raycasting::PickUpBlock(eng::GameObject& obj, int layer) {
  GlobalVariables& g = *G();
  const AimKind& k = kinds[kStockBox];
  // PickUpOk fails while a box is carried, so aiming at a second box cannot replace the carried
  // one in boxDataHolder.
  eng::Component* box = layer == kStockBox && PickUpOk() ? k.Find(obj) : nullptr;
  if (box) {
    if (box != boxDataHolder.get()) {
      boxDataHolder = box;
      if (SetTextData* panel = g.dataObject ? g.dataObject->GetComponent<SetTextData>() : nullptr) {
        // Set returns early while either flag is on and reads boxDataHolder, so the new box is
        // stored and both flags are cleared before the call.
        panel->dataSet = panel->searchProgress = false;
        panel->Set();
      }
    }
    // Rebound in every such frame: a frame without a hit may have unbound them.
    BindPickUpAndDrop(*box);
    Show(g.pickUp, true);
    Show(g.dataObject, true);
    Show(g.Fill, false);
    return;
  }
  Show(g.pickUp, false);
  Show(g.dataObject, false);
  Unbind(g.pickupButton);
  if (!g.holdingBox) {
    Unbind(g.dropButton);
    Show(g.drop, false);
    Show(g.Fill, false);
    boxDataHolder.reset();
  } else {
    ShowDropWhileCarried();
  }
}

// Drop is bound along with pick-up, but DropOk refuses it until holdingBox is set.
void Raycasting::BindPickUpAndDrop(eng::Component& box) {
  GlobalVariables& g = *G();
  const AimKind& k = kinds[kStockBox];
  Bind(g.pickupButton.get(), box, [ref = eng::Ref<eng::Component>(&box)] {
    return ref->gameObject()->layer == kStockBox && PickUpOk();
  }, k.use);
  BindDrop(box);
}

// The gate compares the box with boxDataHolder, so a listener left from an earlier box does
// nothing. It does not compare the layer as the other gates do, since a carried box is on
// kIgnoreRaycast.
void Raycasting::BindDrop(eng::Component& box) {
  GlobalVariables& g = *G();
  Bind(g.dropButton.get(), box, [ref = eng::Ref<eng::Component>(&box)] {
    return ref.get() == boxDataHolder.get() && DropOk(*ref);
  }, kinds[kStockBox].drop);
}

void Raycasting::ShowDropWhileCarried() {
  GlobalVariables& g = *G();
  eng::Component* box = boxDataHolder.get();
  if (box) BindDrop(*box);  // the look-ray may have been off since the pick-up
  Show(g.drop, box && DropOk(*box));
}

// FillBlock passes false because EraseBlock, earlier in the same frame, may have just shown the
// erase prompt on this bar.
void Raycasting::ForgetFillBar(bool bothPrompts) {
  const AimKind& k = kinds[kShelfBar];
  if (eng::Component* bar = lastHitShelfData.get()) {
    ShowPrompt(k.fillPrompt, bar, false);
    if (bothPrompts) ShowPrompt(k.erasePrompt, bar, false);
  }
  lastHitShelfData.reset();
}

// EraseBlock passes false because the fill prompt may be up on the same bar, and FillBlock would
// not show it again while the bar is unchanged.
void Raycasting::ForgetEraseBar(bool bothPrompts) {
  const AimKind& k = kinds[kShelfBar];
  if (eng::Component* bar = lastHitForbiddenShelf.get()) {
    ShowPrompt(k.erasePrompt, bar, false);
    if (bothPrompts) ShowPrompt(k.fillPrompt, bar, false);
  }
  lastHitForbiddenShelf.reset();
}

void Raycasting::SwitchOffPriceAnimator() {
  if (eng::Animator* a = priceAnimator.get())
    if (!a->IsDestroyed()) a->SetEnabled(false);
  priceAnimator.reset();
}

// Unlike NoHit, this takes the drop button away even while a box is carried. boxDataHolder is
// kept, so ShowDropWhileCarried can bind the button again once the look-ray is back on.
void Raycasting::OnDisable() {
  GlobalVariables* g = G();
  if (!g) return;
  for (const auto* b : {&g->InteractButton, &g->pickupButton, &g->dropButton, &g->MoveButton, &g->FillButton,
                        &g->DestroyButton, &g->ChangePriceButton, &g->UnpackButton, &g->eraseShelfButton,
                        &g->eraseAllShelfButton})
    Unbind(*b);
  for (const auto* o : {&g->Interact, &g->pickUp, &g->drop, &g->dataObject, &g->Move, &g->Unpack, &g->ChangePrice,
                        &g->EraseShelf, &g->DestroyB, &g->Fill})
    Show(*o, false);
  Show(g->eraseAllShelfButton, false);
  ForgetFillBar(true);
  ForgetEraseBar(true);
  SwitchOffPriceAnimator();
}
