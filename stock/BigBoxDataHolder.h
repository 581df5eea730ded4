#pragma once
// A delivered furniture box (layer 12). A new box lists itself in the save on creation (the frame
// of its paid delivery).
// Unpacking parks the box out of the shop and starts build mode with its fixture's ghost; the box
// is consumed (unlisted, its key deleted, destroyed) only once the placed fixture's id and pose
// are saved (in the same commit for a fixture that saves itself on creation), so no moment of
// the placement loses both. A placement that ends with nothing placed
// puts the box back where it lay.
#include <string>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Engine.h"

namespace eng {
class Rigidbody;
}  // namespace eng

class BigBoxDataHolder : public eng::Behaviour<BigBoxDataHolder> {
 public:
  static constexpr int kLayer = 12;

  eng::ObjRef myPrefabType;  // the placement-ghost template of the fixture in the box
  eng::Ref<eng::Rigidbody> myRigidbody;
  std::string UniqueID;
  std::string myType;  // "Shelf-Single", "Fridge", "Freezer", "SideCashier", "VendingMachine04"
  bool instiatedItem = false;  // delivered (true) or recreated from the save

  // The loader, on the template before the copy: the saved id, and an old box.
  void LoadAsSaved(const std::string& id);
  void Unpack();
  bool Unpacked() const { return unpacked_; }
  // The placed fixture is listed in the save with its pose.
  static bool FixtureSaved(const std::string& id);
  // The placement's step, in its commit: an unpacked box goes at once when the fixture placed
  // (id) saved itself on creation.
  void FixturePlaced(const std::string& id);

  void Awake() override;
  void Start() override;
  const eng::MethodTable* Methods() const override;

 private:
  eng::Routine WaitPut(std::string placedBefore);
  void Consume();
  void PutBack();
  bool unpacked_ = false;
  bool wasKinematic_ = false;
  std::string placedId_;
  glm::vec3 restPosition_{0.0f};
  glm::quat restRotation_{1.0f, 0.0f, 0.0f, 0.0f};
};
