#pragma once
// The debug panel: placement ghosts of three fixtures, shelf units placed in front of the player,
// money, and a stock box of a typed item id and amount. Every refused input says why on the
// panel's result line.
#include <array>
#include <string>

#include "engine/core/Engine.h"

namespace eng {
class InputField;
class Text;
}  // namespace eng

class DebugSpawner : public eng::Behaviour<DebugSpawner> {
 public:
  std::array<eng::ObjRef, 3> prefabObjects;  // ghost templates: single shelf, double shelf, fridge
  // Shelf-unit templates placed straight in front of the player (no build mode needed).
  std::array<eng::ObjRef, 4> shelfUnits;  // single shelf, shelving, fridge, freezer
  static constexpr float kPlaceAhead = 1.8f;  // metres in front of the player
  eng::Ref<eng::InputField> itemInput;
  eng::Ref<eng::InputField> amountInput;
  eng::ObjRef spawnButton;
  eng::Ref<eng::Text> resultText;

  void SpawnSingleShelf();
  void SpawnDuoShelf();
  void SpawnFridge();
  void GiveMoney(float amount);
  void SpawnBox();
  // Places a unit of the kind in front of the player; while a move runs, the moved unit instead.
  void PlaceShelfUnit(int index);
  void UpdateButtonVisibility();

  void Start() override;
  const eng::MethodTable* Methods() const override;

 private:
  void Result(const std::string& text);
  void Ghost(size_t index);
};
