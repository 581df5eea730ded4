#pragma once
// The bill prompt: names the bill the customer gave whenever the prompt is shown.
#include <string>

#include "engine/core/Engine.h"
#include "shop_state/Money.h"

namespace eng {
class Text;
}  // namespace eng

class SetBillText : public eng::Behaviour<SetBillText> {
 public:
  eng::Ref<eng::Text> myText;

  static std::string Prompt(money::Cents bill);
  // Writes the prompt for the register's current bill.
  void Refresh();
  void OnEnable() override;
};
