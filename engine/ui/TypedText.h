#pragma once
// Text a player types: whole, valid UTF-8 characters only, and no control characters (C0, DEL,
// C1). Input fields hold only such text, so saves get only such text; a saved text from an older
// save goes through CleanTypedText before it is shown.
#include <cstddef>
#include <string>
#include <string_view>

namespace eng {

// The length (1 to 4) of the well-formed UTF-8 character at s[pos], or 0 when the bytes there are
// none: a stray continuation byte, a cut or overlong sequence, a surrogate, a code past U+10FFFF.
size_t Utf8CharLength(std::string_view s, size_t pos);
// Whether c is exactly one well-formed character that is not a control character.
bool IsTypedChar(std::string_view c);
// s without its bytes that form no whole character and without its control characters.
std::string CleanTypedText(std::string_view s);

}  // namespace eng
