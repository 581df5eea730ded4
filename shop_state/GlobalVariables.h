#pragma once
// The scene hub: references to the HUD, the player's components and the services, and the
// run-time flags by which long actions exclude each other. Every scene starts with all flags
// false; each flag is set and cleared by the one owner that its comment names.
#include <functional>

#include "engine/core/Engine.h"
#include "engine/core/Event.h"

namespace eng {
class Button;
class Text;
class Animator;
class CharacterController;
}  // namespace eng

class DataCreator;
class SaveGameData;
class NotificationHandler;
class SFXHandler;
class RaycastGhost;
class BoxDataHolder;
class FPK_CameraController;
class FPK_PlayerControllerDemo;
class SpawnBox;
class InventoryHandler;
class CashRegisterHandler;
class UpdateTotalBalance;
class ChangeItemPrice;

class GlobalVariables : public eng::Behaviour<GlobalVariables> {
 public:
  using Activator = std::function<void()>;

  static eng::Ref<GlobalVariables> GlobalVariablesG;
  // Switch the shelf-bar colliders when the player's hands change; listeners are on shelf units.
  static eng::Event<> OnActivateColliders;
  static eng::Event<> OnDeactivateColliders;
  static void ActivateColliders();
  static void DeactivateColliders();

  eng::ObjRef ghostBox;        // template of the carried box's drop ghost
  eng::ObjRef globalBoxGhost;  // the drop ghost now in the world
  eng::ObjRef dustFX;
  eng::ObjRef dustFXBig;
  DataCreator* itemData = nullptr;  // the catalogue asset (lives for the run)
  eng::Ref<SaveGameData> saveData;
  eng::ObjRef HUD;
  eng::ObjRef pickUp, drop, dataObject, Move, Unpack, ChangePrice, EraseShelf;  // context-button objects
  eng::ObjRef AllShelf;
  eng::ObjRef Interact;
  eng::ObjRef TouchRig;
  eng::ObjRef nextDay;
  eng::ObjRef DestroyB;
  eng::Ref<eng::Button> pickupButton;
  eng::Ref<eng::Button> eraseShelfButton;
  eng::Ref<eng::Button> eraseAllShelfButton;
  eng::Ref<eng::Button> dropButton;
  eng::Ref<eng::Button> FillButton;
  eng::Ref<eng::Button> MoveButton;
  eng::Ref<eng::Button> PlaceItemButton;
  eng::Ref<eng::Button> UnpackButton;
  eng::Ref<eng::Button> ChangePriceButton;
  eng::Ref<eng::Button> InteractButton;
  eng::Ref<eng::Button> EraserButton;
  eng::Ref<eng::Button> DestroyButton;
  eng::ObjRef Fill;
  eng::Ref<eng::Text> balanceText;
  eng::Ref<NotificationHandler> notificationHandler;
  eng::ObjRef ghostPlace;
  eng::ObjRef ghostHUD;
  eng::Ref<RaycastGhost> globalGhost;
  eng::ObjRef raycastGhost;
  eng::ObjRef instanceMove;
  eng::ObjRef uiBlocker;
  eng::ObjRef ComputerUI;

  bool holdingBox = false;          // a stock box is carried: pick-up to landing
  bool itemLerp = false;            // an item flies from a box to a shelf slot
  bool moveProgress = false;        // a shelf-bar fill runs
  bool buildingPlaceMode = false;   // a placement ghost is active
  bool rearrangeItem = false;       // the active ghost moves an existing fixture
  bool rotateHappen = false;        // the ghost's 90-degree turn runs
  bool shelfDestroy = false;        // a fixture is being destroyed
  bool InteractProgress = false;    // a tap interaction is being processed
  bool someOneWants = false;
  bool CurrentPriceSetting = false; // the price dialog is open
  bool endDayActive = false;        // the day has ended
  bool desireInProgress = false;
  bool refillProgress = false;      // newly filled slots join the choosable list

  eng::ObjRef boxSnap;
  eng::ObjRef boxDrop;
  eng::ObjRef shelfParent;
  eng::ObjRef RealHeadControll;
  eng::ObjRef WindowLook;
  eng::Ref<eng::Animator> BoxHandAnimator;
  eng::Ref<eng::CharacterController> playerCharacterController;
  eng::Ref<SFXHandler> sfxHandler;
  eng::Ref<BoxDataHolder> GlobalBoxData;
  eng::Ref<FPK_CameraController> cameraController;
  eng::Ref<FPK_PlayerControllerDemo> playerController;
  eng::Ref<SpawnBox> spawnBox;
  eng::Ref<InventoryHandler> inventoryHandler;
  eng::Ref<CashRegisterHandler> cashRegisterHandler;
  eng::ObjRef BasketScollContent;
  eng::Ref<UpdateTotalBalance> totalBalance;
  eng::Ref<eng::Animator> basketButton;
  eng::Ref<eng::Text> basketCountText;
  eng::ObjRef TerminalUI;
  float PriceWeChangeTo = 0.0f;
  eng::ObjRef priceChangeUI;
  eng::Ref<ChangeItemPrice> globalPriceChange;
  int BasketCount = 0;
  int ScannedCount = 0;

  void Awake() override;
};
