#pragma once
// The one service that creates the shop's new things: stock and furniture boxes at their spawn
// points, the placement ghost that starts build mode, the parking of a fixture being moved, and
// the placed fixture that ends build mode. It writes the new-object flag, a new GUID and (for
// stock boxes) the contents on the template before the copy, so the new object registers and
// saves itself on its first frame. Also the money and XP entries used by other features.
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Engine.h"
#include "stock/FixtureKind.h"

class SpawnBox : public eng::Behaviour<SpawnBox> {
 public:
  // Far outside the shop: where a fixture waits while its ghost is being placed.
  static constexpr glm::vec3 kParkedPosition{-5144.0f, -1.94333f, -13435.0f};

  std::vector<eng::ObjRef> slots;        // stock-box spawn points
  std::vector<eng::ObjRef> bigBoxSlots;  // furniture-box spawn points
  eng::ObjRef InteractiveBox;            // the stock-box template
  std::vector<eng::ObjRef> BigBoxes;     // read by nothing: each order line brings its template
  eng::ObjRef theObj;                    // the object created last
  std::string lastPlacedId;              // the id given to the fixture placed last
  // The placed-fixture classes, tried by template name in this order; see FixtureKinds.cpp.
  std::vector<FixtureKind> fixtureKinds;

  SpawnBox();
  SpawnBox(const SpawnBox&) = default;

  // Each returns the created box, or null (logged) when there is no template or spawn point, so
  // that an order line is charged only for a box that arrived.
  eng::GameObject* SpawnCustomBox(const std::string& itemID, int amount);
  eng::GameObject* SpawnCustomBigBox(eng::GameObject* boxTo);
  // Starts build mode for a new fixture. Refused while a placement or move runs.
  void SpawnGhost(eng::GameObject* ghost);
  // The caller's MoveShelf has set instanceMove, buildingPlaceMode and rearrangeItem.
  void SpawnGhostMove(eng::GameObject* currentPos, eng::GameObject* ghost);
  // The Place button: places the new fixture or the moved one at the ghost's pose. Refused while
  // the ghost turns: the fixture would stand at a slant.
  void SpawnCustomShelf(eng::GameObject* finalObj);

  void AddToBalance(float amount);
  void AddReward(float amount);
  void AddXP(float amount);
  void SampleText(const std::string& text);

 private:
  eng::GameObject* PickPoint(const std::vector<eng::ObjRef>& points, const char* what);
  const FixtureKind* KindFor(const eng::GameObject& named, const eng::GameObject& carrier) const;
  void EndBuildMode();
};
