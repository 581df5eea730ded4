#pragma once
// The order basket: its lines, their total and count, and the order that pays for and delivers
// them. The balance is tested once against the total when the order button is pressed; the lines
// are then delivered 0.4 s apart, each charged at its own delivery.
//
// The order runs as a routine of this component, so it must sit on an object that stays shown
// while the computer's screen is closed (content puts it on the screen's canvas root): closing
// the screen mid-order must not drop the lines not yet delivered.
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "shop_state/Money.h"

namespace eng {
class Text;
}

class UpdateTotalBalance : public eng::Behaviour<UpdateTotalBalance> {
 public:
  static constexpr float kLineInterval = 0.4f;
  static inline const std::string kNotEnoughMoney = "NOT ENOUGH MONEY!";

  // The basket's lines in the order added. Belongs to the class; emptied when the shop scene loads.
  static std::vector<eng::ObjRef> currentBasketItems;

  money::Cents totalCents = 0;
  eng::Ref<eng::Text> TotalText;
  eng::ObjRef bigBox;  // the furniture-box template of the furniture line being delivered

  bool OrderRunning() const { return ordering_; }

  void UpdateTotal();
  void RemoveTotal();
  // The order button. Refused while an order is being delivered.
  void StartOrder();

  void Awake() override;
  const eng::MethodTable* Methods() const override;

 private:
  struct Line {
    std::string itemID, type, label;
    money::Cents price = 0;
    float quantity = 0.0f;
  };
  eng::Routine SpawnItems();
  void Deliver(const Line& line);
  void HideBlocker();
  bool ordering_ = false;
};
