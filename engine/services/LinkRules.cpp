/*
 * Decides whether a link may be opened by narrowing it in steps: characters, scheme, authority,
 * host.
 */
#include "engine/services/LinkRules.h"

#include <cctype>

namespace eng {

namespace {

// Only s is lowered, so prefix must be given in lower case.
bool StartsWithNoCase(std::string_view s, std::string_view prefix) {
  if (s.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
  return true;
}

}  // namespace

bool IsOpenableLink(std::string_view url) {
  for (char ch : url) {
    // Unsigned, so bytes from 0x80 up do not compare as negative and get refused below.
    const auto c = static_cast<unsigned char>(ch);
    if (c <= 0x20 || c == 0x7F) return false;
  }
  std::string_view rest;
  if (StartsWithNoCase(url, "https://")) rest = url.substr(8);
  else if (StartsWithNoCase(url, "http://")) rest = url.substr(7);
  else return false;
  const size_t end = rest.find_first_of("/?#");
  std::string_view authority = rest.substr(0, end);
  // User info goes first because it may hold a colon: user:pw@host:80 becomes host:80, then host.
  if (const size_t at = authority.rfind('@'); at != std::string_view::npos) authority.remove_prefix(at + 1);
  std::string_view host = authority;
  if (!host.empty() && host.front() == '[') {
    const size_t close = host.find(']');
    // [::1]:80 gives ::1; without a closing bracket the host is empty and refused.
    host = close == std::string_view::npos ? std::string_view{} : host.substr(1, close - 1);
  } else if (const size_t colon = host.rfind(':'); colon != std::string_view::npos) {
    host = host.substr(0, colon);
  }
  return !host.empty();
}

}  // namespace eng
