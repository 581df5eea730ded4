#pragma once
// One item on a shelf slot, in a box slot or in a customer's basket.
#include <string>

struct ItemClass {
  std::string ItemID;
  float DefaultPrice = 0.0f;
  float TolerancePrice = 0.0f;
  float CurrentPrice = 0.0f;
};
