#pragma once
// A delivered furniture box, as far as delivery needs it: its id, its saved type and the flag
// that says it is new. A new box lists itself in the save on creation; unpacking it comes
// with build mode.
#include <string>

#include "engine/core/Engine.h"

class BigBoxDataHolder : public eng::Behaviour<BigBoxDataHolder> {
 public:
  static constexpr int kLayer = 12;

  std::string UniqueID;
  std::string myType;  // "Shelf-Single", "Fridge", "Freezer", "SideCashier", "VendingMachine04"
  bool instiatedItem = false;  // delivered (true) or recreated from the save

  // The loader, on the template before the copy: the saved id, and an old box.
  void LoadAsSaved(const std::string& id);

  void Awake() override;
  const eng::MethodTable* Methods() const override;
};
