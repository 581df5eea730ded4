/*
 * Switches the process's C and C++ global locales to classic.
 */
#include "shop_state/ForceEnglish.h"

#include <clocale>
#include <locale>

void ForceEnglish::Awake() {
  std::setlocale(LC_ALL, "C");
  std::locale::global(std::locale::classic());
}
