#pragma once
// A delivered stock box: one catalogue item, one item model per slot. A new box is listed and its
// slot keys saved the moment it is created, so a reload right after the delivery (which was
// paid for) keeps it; 0.1 s after its first frame it places its item models (a restored one reads
// its saved slots back). It sits in the hands while carried, falls where the look-ray points when
// dropped, and is put back in the delivery area whenever it gets lost below the floor or off the
// ground. Every key saved for the box starts with UniqueID.
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Engine.h"
#include "shop_state/ItemClassData.h"

namespace eng {
class Rigidbody;
class HighlightEffect;
class ClipPlayer;
}  // namespace eng

class ObjectDrop;

class BoxDataHolder : public eng::Behaviour<BoxDataHolder> {
 public:
  std::string UniqueID;
  std::vector<eng::ObjRef> Slots;  // direct children, in template order, each with a SlotListener
  eng::Ref<eng::Rigidbody> rigidbody;
  eng::Ref<eng::HighlightEffect> effect;
  eng::Ref<ObjectDrop> dropObjectListener;
  glm::vec3 snapPos{0.0f};
  glm::quat snapRot{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 snapScale{1.0f};
  glm::vec3 originalScale{1.0f};
  bool dropinProgress = false;  // a drop runs: from its start until the box lands
  bool instiatedItem = false;   // delivered by the spawner (true) or recreated from the save
  eng::Ref<eng::ClipPlayer> myAnimation;
  int alreadySpawn = 0;
  std::string DefaultValue;
  std::string secretItemId;  // the contents' catalogue id
  int secretAmount = 0;
  ItemClassData privateData;
  // Where the goods sit, in the box's space: their tops just under the open top (goodsTop, y),
  // each scaled to fit its slot's cell (cellSize, the widest footprint), so the goods show in the
  // open box, carried or not.
  float goodsTop = 0.0f;
  float cellSize = 0.125f;

  // The carried pose, relative to GlobalVariables::boxSnap.
  static inline const glm::vec3 kSnapPos{3.8f, -8.7f, 14.0f};
  static inline const glm::quat kSnapRot{0.71676f, 0.00413f, 0.69641f, 0.03539f};  // w, x, y, z
  static constexpr float kSnapScale = 65.234f;
  // A dropped box that has not landed by then counts as landed, so holdingBox cannot stick.
  static constexpr float kLandingTimeout = 5.0f;
  static constexpr int kLayer = 6;

  // Puts the box into the hands. Refused while any box is held or this one is being disposed.
  void PickUp();
  // Closes the box and starts the drop. Refused unless this box is the carried one and no drop,
  // shelf fill or placement runs.
  void DropObjectStart();
  void playSFX();
  // The save loader, on the template before it copies it for a saved box.
  void LoadAsSaved(std::string id);

  // Set by the disposal zone: the box has left layer 6 and refuses to be picked up.
  bool disposing = false;
  // From the player's drop until the box comes to rest: only such a box may be disposed of, not
  // one that the delivery pile pushes into the disposal zone.
  bool droppedByPlayer = false;

  void Awake() override;
  void Start() override;
  void Update() override;
  const eng::MethodTable* Methods() const override;

 private:
  friend class ObjectDrop;
  eng::Routine FillBox();
  eng::Routine DropObject();
  void FillRestored();
  void FillNew();
  // The slots a new box fills: the first secretAmount free ones, none for an item with no model.
  std::vector<eng::GameObject*> SlotsToFill(const ItemClassData* item) const;
  void Register();
  void PutBack();
  eng::GameObject* PlaceModel(eng::GameObject* slot, const ItemClassData& item);
  // Called by the landing watcher: when the box first lands, and when it has come to rest.
  void Landed();
  void Rested();
  void SetColliders(bool on);
};
