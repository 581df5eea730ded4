#pragma once
// New unique ids as lower-case 36-character text (8-4-4-4-12 hexadecimal digits), drawn from
// the engine's random source so seeded runs repeat.
#include <string>

namespace eng {

std::string NewGuid();
bool IsGuid(const std::string& text);

}  // namespace eng
