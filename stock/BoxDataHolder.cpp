/*
 * Carries a goods box through its life: registration, filling, carrying, dropping and coming to
 * rest. Awake writes a new box and its slot keys to the save; shortly after Start the models
 * follow, from the saved keys for a restored box or from secretItemId and secretAmount for a new
 * one. PickUp hangs the box on the hand anchor, DropObjectStart and its routine release it, and
 * Landed and Rested close the drop. The hub's holdingBox and GlobalBoxData tie these steps
 * together, so one box is held at a time.
 */
#include "stock/BoxDataHolder.h"

#include <algorithm>

#include "engine/anim/ClipPlayer.h"
#include "engine/core/Numbers.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/save/SaveStore.h"
#include "engine/services/HighlightEffect.h"
#include "player/Raycasting.h"
#include "shop_state/DataCreator.h"
#include "shop_state/GlobalVariables.h"
#include "shop_state/SFXHandler.h"
#include "shop_state/SaveGameData.h"
#include "stock/BoxPlacement.h"
#include "stock/ObjectDrop.h"
#include "stock/SlotListener.h"

using eng::SaveStore;

namespace {

GlobalVariables* Hub() { return GlobalVariables::GlobalVariablesG.get(); }

void PlaySound(int index) {
  if (GlobalVariables* g = Hub())
    if (SFXHandler* s = g->sfxHandler.get()) s->playSFX(index);
}

const ItemClassData* FindItem(const std::string& id) {
  GlobalVariables* g = Hub();
  return g && g->itemData ? g->itemData->Find(id) : nullptr;
}

// The player's controllers, switched as components: the drop freezes them.
void SetPlayerControls(bool on) {
  GlobalVariables* g = Hub();
  if (!g) return;
  // An id with generation 0 is not looked up; that controller is skipped.
  for (eng::SlotId id : {g->playerController.id(), g->cameraController.id()})
    if (eng::Component* c = id.gen ? eng::detail::LookupComponent(id) : nullptr) c->SetEnabled(on);
}

// The look-ray's last hit point, when that hit holds a collider.
bool AimedPoint(glm::vec3& point) {
  if (!Raycasting::hit.collider) return false;
  point = Raycasting::hit.point;
  return true;
}

void SpawnDust(const glm::vec3& at) {
  GlobalVariables* g = Hub();
  if (eng::GameObject* fx = g ? g->dustFXBig.get() : nullptr)
    eng::E().Instantiate(fx, at, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

}  // namespace

// Has to run before Awake, which registers any box whose instiatedItem is still true as a new one.
void BoxDataHolder::LoadAsSaved(std::string id) {
  UniqueID = std::move(id);
  instiatedItem = false;
  // A restored box takes its item from its saved slots, not from the latest delivery.
  secretItemId.clear();
  secretAmount = 0;
}

// The save entry is made here and not in FillNew, which runs later: if the game ends in between,
// the box and its goods are already recorded.
void BoxDataHolder::Awake() {
  if (instiatedItem) Register();
}

void BoxDataHolder::Start() {
  dropObjectListener = gameObject()->GetComponent<ObjectDrop>();
  // Kept for DropObject, because PickUp overwrites the scale with snapScale.
  originalScale = gameObject()->localScale;
  myAnimation = gameObject()->GetComponent<eng::ClipPlayer>();
  effect = gameObject()->GetComponent<eng::HighlightEffect>();
  rigidbody = gameObject()->GetComponent<eng::Rigidbody>();
  snapPos = kSnapPos;
  snapRot = kSnapRot;
  snapScale = glm::vec3(kSnapScale);
  StartRoutine(FillBox());
}

eng::Routine BoxDataHolder::FillBox() {
  co_await eng::WaitSeconds{0.1f};
  if (SaveStore::KeyExists("prefabData") && !instiatedItem)
    FillRestored();
  else if (instiatedItem)
    FillNew();
}

// Hangs a copy of the item's model in the slot, shrunk to the cell if it is too wide, with its
// highest point at goodsTop. Returns null when no copy was made.
eng::GameObject* BoxDataHolder::PlaceModel(eng::GameObject* slot, const ItemClassData& item) {
  eng::GameObject* model = eng::E().Instantiate(item.ModellItem.get(), slot);
  if (!model) return nullptr;
  // The model's extent over its own renderer and its parts' (a can's lid sits above its body).
  float footprint = 0.0f, top = 0.0f;
  const auto extend = [&](const eng::MeshRenderer* mr, float y) {
    if (!mr) return;
    footprint = std::max({footprint, mr->size.x, mr->size.z});
    top = std::max(top, y + mr->offset.y + mr->size.y * 0.5f);
  };
  extend(model->GetComponent<eng::MeshRenderer>(), 0.0f);
  for (const eng::ObjRef& r : model->children())
    if (eng::GameObject* part = r.get()) extend(part->GetComponent<eng::MeshRenderer>(), part->localPosition.y);
  // Only shrinks: with a cellSize of 0.2, a footprint of 0.4 gives 0.5, while 0.1 stays at 1. A
  // model without renderers has footprint 0 and is not divided by.
  const float scale = footprint > cellSize ? cellSize / footprint : 1.0f;
  model->SetLocalScale(glm::vec3(scale));
  // The position is relative to the slot, so the slot's own height comes off: goodsTop 0.3, a slot
  // at 0.1 and a scaled top of 0.15 give 0.05.
  model->SetLocalPosition({0.0f, goodsTop - slot->localPosition.y - top * scale, 0.0f});
  return model;
}

void BoxDataHolder::FillRestored() {
  // Restored boxes never keep an item id from an earlier box: no saved slot, no item.
  secretItemId.clear();
  const bool fileExists = SaveStore::FileExists(SaveGameData::kSlotDataFile);
  for (const eng::ObjRef& r : Slots) {
    eng::GameObject* slot = r.get();
    if (!slot) continue;
    eng::Log::Info("Box " + UniqueID + " slot " + slot->name);
    SlotListener* listener = slot->GetComponent<SlotListener>();
    if (!listener || listener->Occupied) continue;
    const std::string key = UniqueID + slot->name;
    eng::Log::Info(key);
    if (!fileExists) continue;
    eng::Log::Info("FILE EXITST");
    if (!SaveStore::KeyExists(key, SaveGameData::kSlotDataFile)) continue;
    eng::Log::Info("KEY EXISTS");
    // Each restored slot overwrites secretItemId, so the box ends up with the id of the last one
    // read.
    secretItemId = SaveStore::Load<std::string>(key, std::string(), SaveGameData::kSlotDataFile);
    listener->ClassList.push_back(ItemClass{secretItemId});
    eng::Log::Info("Box " + UniqueID + " restored " + secretItemId + " in " + slot->name);
    const ItemClassData* item = FindItem(secretItemId);
    // An id without a catalogue entry or model stays in ClassList, but its slot does not count as
    // occupied.
    if (item && item->ModellItem && PlaceModel(slot, *item)) listener->Occupied = true;
  }
}

// Returns the free slots in the order of Slots, at most secretAmount: with 8 free and an amount of
// 5, the first 5; with 0, none. Register and FillNew both choose through it, so the saved keys and
// the models match only if the amount and the Occupied flags stay the same between the two calls.
std::vector<eng::GameObject*> BoxDataHolder::SlotsToFill(const ItemClassData* item) const {
  std::vector<eng::GameObject*> out;
  if (!item || !item->ModellItem) return out;
  for (const eng::ObjRef& r : Slots) {
    eng::GameObject* slot = r.get();
    if (!slot || int(out.size()) >= secretAmount) continue;
    const SlotListener* listener = slot->GetComponent<SlotListener>();
    if (listener && !listener->Occupied) out.push_back(slot);
  }
  return out;
}

void BoxDataHolder::Register() {
  if (std::find(SaveGameData::prefabData.begin(), SaveGameData::prefabData.end(), UniqueID) ==
      SaveGameData::prefabData.end())
    SaveGameData::prefabData.push_back(UniqueID);
  const ItemClassData* item = FindItem(secretItemId);
  if (!item || !item->ModellItem)
    // Nothing can be placed: the box stays registered, empty and without slot keys.
    eng::Log::Error("Box " + UniqueID + ": \"" + secretItemId + "\" is not in the catalogue; the box is empty");
  // The key is the box id followed by the slot name, the same form FillRestored looks up.
  for (eng::GameObject* slot : SlotsToFill(item))
    SaveStore::Save(UniqueID + slot->name, secretItemId, SaveGameData::kSlotDataFile);
  // Saved after the slot keys, so the list does not name the box before its goods are stored.
  SaveGameData::SavePrefabList();
}

void BoxDataHolder::FillNew() {
  const ItemClassData* item = FindItem(secretItemId);
  privateData = item && item->ModellItem ? *item : ItemClassData{};
  // The keys were saved at creation; here the models come.
  for (eng::GameObject* slot : SlotsToFill(item)) {
    eng::Log::Info("Box " + UniqueID + " slot " + slot->name);
    // Needs no null check: SlotsToFill returns only slots that have a listener.
    SlotListener* listener = slot->GetComponent<SlotListener>();
    listener->ClassList.push_back(ItemClass{secretItemId});
    PlaceModel(slot, privateData);
    listener->Occupied = true;
    ++alreadySpawn;
  }
}

void BoxDataHolder::Update() {
  eng::Rigidbody* rb = rigidbody.get();
  if (disposing || !rb || rb->isKinematic()) return;  // in the hands, or on its way out
  if (rb->IsSleeping()) {
    // At rest where it was last looked at: nothing to check until the body wakes, so a shop
    // full of boxes costs no frame.
    rb->onWake = [self = ref()] {
      // Goes through a reference instead of this, since the box may be destroyed before its body
      // wakes.
      if (BoxDataHolder* box = self.get()) box->PauseUpdates(false);
    };
    PauseUpdates(true);
    return;
  }
  if (BoxPlacement::Lost(gameObject()->position())) PutBack();
}

// Moves a lost box, upright, to a free spot chosen from the delivery slots and the other lying
// boxes. Without SaveGameData the slot list passed on is empty.
void BoxDataHolder::PutBack() {
  const glm::vec3 from = gameObject()->position();
  SaveGameData* save = SaveGameData::SaveGameGlobal.get();
  const glm::quat upright(1.0f, 0.0f, 0.0f, 0.0f);
  const glm::vec3 to = BoxPlacement::FreeSpot(*gameObject(), upright, BoxPlacement::LyingBoxes(gameObject()),
                                              save ? save->slots : std::vector<eng::ObjRef>{});
  eng::Log::Error("Box " + UniqueID + " was lost at (" + eng::FormatNumber(from.x) + ", " + eng::FormatNumber(from.y) +
                  ", " + eng::FormatNumber(from.z) + "); put back in the delivery area");
  gameObject()->SetPositionAndRotation(to, upright);
  if (eng::Rigidbody* rb = rigidbody.get()) {
    // Speed gathered while falling would otherwise carry on from the new spot.
    rb->SetVelocity(glm::vec3(0.0f));
    rb->SetAngularVelocity(glm::vec3(0.0f));
  }
}

void BoxDataHolder::PickUp() {
  GlobalVariables* g = Hub();
  if (!g) return;
  // DropObjectStart takes the box off kLayer, so the layer test also refuses it until DropObject
  // puts the layer back.
  if (g->holdingBox || disposing || dropinProgress || gameObject()->layer != kLayer) {
    eng::Log::Info("Box " + UniqueID + ": pick-up refused");
    return;
  }
  GlobalVariables::ActivateColliders();
  // Still settling from an earlier drop: where it lies now is not where it will rest.
  if (ObjectDrop* watcher = dropObjectListener.get()) watcher->SetEnabled(false);
  droppedByPlayer = false;
  if (eng::HighlightEffect* h = effect.get()) h->SetEnabled(false);
  if (eng::Rigidbody* rb = rigidbody.get()) rb->SetKinematic(true);
  // In the hands the box is seen by no ray and pushes nothing: the look-ray passes over it to
  // the floor, and the player's capsule walks on.
  SetColliders(false);
  if (eng::GameObject* snap = g->boxSnap.get()) {
    gameObject()->SetParent(snap->self(), true);
    // The local pose is set after the parent because it is relative to the anchor.
    gameObject()->SetLocalRotation(snapRot);
    gameObject()->SetLocalScale(snapScale);
    gameObject()->SetLocalPosition(snapPos);
  } else {
    eng::Log::Error("Box " + UniqueID + ": no hand anchor (boxSnap); the box stays where it lies");
  }
  g->holdingBox = true;
  if (eng::ClipPlayer* clips = myAnimation.get()) clips->Play("Open");
  PlaySound(6);
  // DropObjectStart accepts only the box named here.
  g->GlobalBoxData = ref();
  if (eng::GameObject* ghost = g->ghostBox.get()) eng::E().Instantiate(ghost);
}

void BoxDataHolder::DropObjectStart() {
  GlobalVariables* g = Hub();
  if (!g || !g->holdingBox || g->GlobalBoxData.get() != this || dropinProgress || g->moveProgress ||
      g->buildingPlaceMode) {
    eng::Log::Info("Box " + UniqueID + ": drop refused");
    return;
  }
  if (eng::ClipPlayer* clips = myAnimation.get()) clips->Play("Close");
  PlaySound(6);
  gameObject()->SetLayer(0);
  StartRoutine(DropObject());
}

// Works in three stages: controls frozen and the ghost's pose taken, the box released after 0.6 s,
// control returned 0.1 s later. holdingBox is not cleared by these stages but by Landed.
eng::Routine BoxDataHolder::DropObject() {
  GlobalVariables* g = Hub();
  SetPlayerControls(false);
  glm::quat ghostRotation = gameObject()->rotation();
  // Where the box goes when the look-ray has no hit at the drop: under the ghost, else where the
  // hands are now.
  glm::vec3 fallback = gameObject()->position();
  if (eng::GameObject* ghost = g ? g->globalBoxGhost.get() : nullptr) {
    // The pose is copied before the ghost is destroyed, as the release needs it 0.6 s later.
    ghostRotation = ghost->rotation();
    fallback = ghost->position() + glm::vec3(0.0f, 1.0f, 0.0f);
    eng::E().Destroy(ghost);
  }
  GlobalVariables::DeactivateColliders();
  dropinProgress = true;
  co_await eng::WaitSeconds{0.6f};

  if (eng::HighlightEffect* h = effect.get()) h->SetEnabled(true);
  gameObject()->SetParent(eng::ObjRef(), true);
  gameObject()->SetLocalScale(originalScale);
  glm::vec3 aimed;
  // Released one unit above the aimed point and left to fall: a hit at height 0 starts the box at
  // 1.
  gameObject()->SetPosition(AimedPoint(aimed) ? aimed + glm::vec3(0.0f, 1.0f, 0.0f) : fallback);
  gameObject()->SetRotation(ghostRotation);
  // Colliders come back before the body turns dynamic, so the box does not fall without them.
  SetColliders(true);
  droppedByPlayer = true;
  if (eng::Rigidbody* rb = rigidbody.get()) rb->SetKinematic(false);
  co_await eng::WaitSeconds{0.1f};

  if (ObjectDrop* watcher = dropObjectListener.get()) watcher->SetEnabled(true);
  // The hub is looked up again because it may have gone during the waits.
  if ((g = Hub())) g->GlobalBoxData = nullptr;
  SetPlayerControls(true);
  SpawnDust(AimedPoint(aimed) ? aimed : gameObject()->position());
  if (g)
    if (SFXHandler* s = g->sfxHandler.get()) s->PlayRandomPlace();
  gameObject()->SetLayer(kLayer);
  // Without a watcher nothing would ever clear holdingBox.
  if (!dropObjectListener) {
    Landed();
    Rested();
  }
}

// Clears both flags that make PickUp refuse after a drop; holdingBox blocks every box,
// dropinProgress just this one.
void BoxDataHolder::Landed() {
  PlaySound(1);
  dropinProgress = false;
  if (GlobalVariables* g = Hub()) g->holdingBox = false;
}

void BoxDataHolder::Rested() {
  // The watcher's work is over until the next drop enables it again.
  if (ObjectDrop* watcher = dropObjectListener.get()) watcher->SetEnabled(false);
  droppedByPlayer = false;
  // Being disposed of: its keys are going, none may come back.
  if (!disposing) SaveStore::Save(UniqueID + "pos", gameObject()->position());
}

void BoxDataHolder::SetColliders(bool on) {
  // Covers the colliders of child objects too; triggers keep their state.
  for (eng::Collider* c : gameObject()->GetComponentsInChildren<eng::Collider>(true))
    if (!c->isTrigger) c->SetEnabled(on);
}

void BoxDataHolder::playSFX() { PlaySound(0); }

const eng::MethodTable* BoxDataHolder::Methods() const {
  // Built on the first call and shared by all boxes.
  static const eng::MethodTable table{ENG_METHOD(BoxDataHolder, PickUp), ENG_METHOD(BoxDataHolder, DropObjectStart),
                                      ENG_METHOD(BoxDataHolder, playSFX),
                                      ENG_METHOD_ARG(BoxDataHolder, LoadAsSaved, std::string)};
  return &table;
}
