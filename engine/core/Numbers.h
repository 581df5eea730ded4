#pragma once
// Number text, always en-US whatever the process locale.
#include <string>
#include <string_view>

namespace eng {

// Two decimals, rounded half away from zero from the float's shortest decimal text
// (37.035f -> "37.04"); an all-zero result has no minus sign ("0.00"). No digit grouping.
std::string FormatF2(float v);
// The shortest text that reads back as the same float ("2.5", "15", "-2", "-0"); exponent form
// when the decimal exponent is 9 or more or -5 or less ("1E+09", "1.5E-07").
// Non-finite values print "NaN", "Infinity", "-Infinity" (both functions).
std::string FormatNumber(float v);
// Blanks around ignored, optional sign, commas allowed between digits before the point
// ("1,5" reads 15), optional point and exponent. NaN, infinities and overflow are refused;
// a value too small for a float reads as zero. On refusal `out` is left as it was.
bool ParseFloat(std::string_view text, float& out);
// The same without point or exponent; values outside int are refused.
bool ParseInt(std::string_view text, int& out);

}  // namespace eng
