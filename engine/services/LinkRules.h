#pragma once
// Which links may be opened in the system browser: http:// or https:// (scheme in any case),
// a non-empty host, and no whitespace or control characters anywhere.
#include <string_view>

namespace eng {

bool IsOpenableLink(std::string_view url);

}  // namespace eng
