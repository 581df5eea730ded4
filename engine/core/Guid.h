#pragma once
// New unique ids as lower-case 36-character text (8-4-4-4-12 hexadecimal digits), drawn from
// the engine's random source so seeded runs repeat. The version-4 and variant bits are set.
#include <string>

namespace eng {

std::string NewGuid();
// True for 8-4-4-4-12 lower-case hexadecimal text. Ids are compared as text, so upper-case
// text is refused rather than treated as the same id.
bool IsGuid(const std::string& text);

}  // namespace eng
