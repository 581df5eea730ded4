#pragma once
// Number text, always en-US whatever the process locale.
#include <string>
#include <string_view>

namespace eng {

// Two decimals, rounded half away from zero from the float's shortest decimal text;
// an all-zero result has no minus sign ("0.00").
std::string FormatF2(float v);
// The shortest text that reads back as the same float ("2.5", "15", "-2"); exponent form when
// the decimal exponent is 9 or more or -5 or less ("1E+09", "1E-05").
std::string FormatNumber(float v);
// Blanks around ignored, optional sign, commas allowed between digits before the point
// ("1,5" reads 15), optional point and exponent. NaN, infinities and overflow are refused.
bool ParseFloat(std::string_view text, float& out);
bool ParseInt(std::string_view text, int& out);

}  // namespace eng
