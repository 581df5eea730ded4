#pragma once
// One item id met by a bar's erase, and how many of it the bar held.
#include <string>

struct tempDataholder {
  std::string ItemID;
  int Count = 0;
};
