#pragma once
// Checks shared by the content's data files.
#include <cstddef>
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

namespace content {

// Texts that become ids (item names, types, images) and labels (descriptions).
inline constexpr size_t kMaxIdBytes = 64;
inline constexpr size_t kMaxLabelBytes = 256;

// A whole number within [lo, hi]. The check runs on 64 bits before narrowing, so 4294967297 is
// refused instead of wrapping to 1.
bool WholeInRange(const nlohmann::json& v, int64_t lo, int64_t hi, int& out);
bool WholeInRange(const nlohmann::json& v, int64_t lo, int64_t hi, int64_t& out);  // amounts in cents
// What keeps the text from serving as an id or a label: a control character (NUL included) or
// more than maxBytes bytes. Empty when it may.
std::string TextProblem(const std::string& text, size_t maxBytes);

}  // namespace content
