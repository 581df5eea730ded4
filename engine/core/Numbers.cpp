#include "engine/core/Numbers.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace eng {

namespace {

// A finite float as its shortest round-trip decimal digits: value = 0.digits x 10^point.
struct Decimal {
  bool negative = false;
  std::string digits;  // no leading zeros; "0" for zero
  int point = 1;
};

Decimal Shortest(float v) {
  char buf[64];
  // Scientific without a precision gives the shortest digits that read back as v.
  auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific);
  std::string_view s(buf, size_t(r.ptr - buf));
  Decimal d;
  if (!s.empty() && s.front() == '-') {
    d.negative = true;
    s.remove_prefix(1);
  }
  size_t e = s.find('e');
  for (char c : s.substr(0, e))
    if (c != '.') d.digits += c;
  int exp = 0;
  std::string_view es = s.substr(e + 1);
  if (!es.empty() && es.front() == '+') es.remove_prefix(1);
  std::from_chars(es.data(), es.data() + es.size(), exp);
  while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
  d.point = exp + 1;
  return d;
}

std::string NonFinite(float v) {
  if (std::isnan(v)) return "NaN";
  return v < 0 ? "-Infinity" : "Infinity";
}

// Adds one to a string of decimal digits, growing it on a carry out of the top ("99" -> "100").
void Increment(std::string& digits) {
  for (size_t i = digits.size(); i-- > 0;) {
    if (digits[i] != '9') {
      digits[i]++;
      return;
    }
    digits[i] = '0';
  }
  digits.insert(digits.begin(), '1');
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view Trim(std::string_view t) {
  while (!t.empty() && IsBlank(t.front())) t.remove_prefix(1);
  while (!t.empty() && IsBlank(t.back())) t.remove_suffix(1);
  return t;
}

// Reads "digits with commas between digits" from the front of t into out (commas dropped).
// Returns false on a comma that is not between two digits.
bool TakeGroupedDigits(std::string_view& t, std::string& out) {
  size_t i = 0;
  for (; i < t.size(); ++i) {
    char c = t[i];
    if (IsDigit(c)) {
      out += c;
    } else if (c == ',') {
      if (i == 0 || !IsDigit(t[i - 1]) || i + 1 >= t.size() || !IsDigit(t[i + 1])) return false;
    } else {
      break;
    }
  }
  t.remove_prefix(i);
  return true;
}

}  // namespace

std::string FormatNumber(float v) {
  if (!std::isfinite(v)) return NonFinite(v);
  Decimal d = Shortest(v);
  std::string out = d.negative ? "-" : "";
  const int n = int(d.digits.size());
  const int exp10 = d.point - 1;  // the exponent of the leading digit
  if (v != 0.0f && (exp10 >= 9 || exp10 <= -5)) {
    out += d.digits[0];
    if (n > 1) {
      out += '.';
      out.append(d.digits, 1);
    }
    out += exp10 < 0 ? "E-" : "E+";
    int a = exp10 < 0 ? -exp10 : exp10;
    if (a < 10) out += '0';
    out += std::to_string(a);
    return out;
  }
  if (d.point <= 0) {
    out += "0.";
    out.append(size_t(-d.point), '0');
    out += d.digits;
  } else if (d.point >= n) {
    out += d.digits;
    out.append(size_t(d.point - n), '0');
  } else {
    out.append(d.digits, 0, size_t(d.point));
    out += '.';
    out.append(d.digits, size_t(d.point));
  }
  return out;
}

std::string FormatF2(float v) {
  if (!std::isfinite(v)) return NonFinite(v);
  Decimal d = Shortest(v);
  // Lay the digits out as integer part and at least three fraction digits, as fixed text.
  std::string whole, frac;
  const int n = int(d.digits.size());
  if (d.point <= 0) {
    whole = "0";
    frac.assign(size_t(-d.point), '0');
    frac += d.digits;
  } else if (d.point >= n) {
    whole = d.digits;
    whole.append(size_t(d.point - n), '0');
  } else {
    whole = d.digits.substr(0, size_t(d.point));
    frac = d.digits.substr(size_t(d.point));
  }
  if (frac.size() < 3) frac.append(3 - frac.size(), '0');
  // Half away from zero on the magnitude: the third decimal decides, as the digits are exact.
  std::string kept = whole;
  kept.append(frac, 0, 2);
  if (frac[2] >= '5') Increment(kept);
  std::string out;
  bool allZero = kept.find_first_not_of('0') == std::string::npos;
  if (d.negative && !allZero) out += '-';
  out.append(kept, 0, kept.size() - 2);
  out += '.';
  out.append(kept, kept.size() - 2);
  return out;
}

bool ParseFloat(std::string_view text, float& out) {
  std::string_view t = Trim(text);
  std::string clean;
  if (!t.empty() && (t.front() == '+' || t.front() == '-')) {
    if (t.front() == '-') clean += '-';
    t.remove_prefix(1);
  }
  std::string intDigits, fracDigits;
  if (!TakeGroupedDigits(t, intDigits)) return false;
  if (!t.empty() && t.front() == '.') {
    t.remove_prefix(1);
    while (!t.empty() && IsDigit(t.front())) {
      fracDigits += t.front();
      t.remove_prefix(1);
    }
  }
  if (intDigits.empty() && fracDigits.empty()) return false;
  std::string expText;
  if (!t.empty() && (t.front() == 'e' || t.front() == 'E')) {
    t.remove_prefix(1);
    if (!t.empty() && (t.front() == '+' || t.front() == '-')) {
      if (t.front() == '-') expText += '-';
      t.remove_prefix(1);
    }
    size_t before = expText.size();
    while (!t.empty() && IsDigit(t.front())) {
      expText += t.front();
      t.remove_prefix(1);
    }
    if (expText.size() == before) return false;
  }
  if (!t.empty()) return false;

  clean += intDigits.empty() ? "0" : intDigits;
  if (!fracDigits.empty()) {
    clean += '.';
    clean += fracDigits;
  }
  if (!expText.empty()) {
    clean += 'e';
    clean += expText;
  }
  float v = 0.0f;
  auto r = std::from_chars(clean.data(), clean.data() + clean.size(), v, std::chars_format::general);
  if (r.ec == std::errc::result_out_of_range) {
    // Too large is refused; too small reads as zero. Decide by the leading digit's exponent.
    long e = 0;
    if (!expText.empty()) {
      if (expText.size() > 12) {  // absurd exponents: only the sign matters
        e = expText.front() == '-' ? -1000000000L : 1000000000L;
      } else {
        std::from_chars(expText.data(), expText.data() + expText.size(), e);
      }
    }
    size_t lead = intDigits.find_first_not_of('0');
    long magnitude = lead != std::string::npos ? long(intDigits.size() - lead)
                                               : -long(fracDigits.find_first_not_of('0'));
    if (magnitude + e > 0) return false;
    v = clean.front() == '-' ? -0.0f : 0.0f;
  } else if (r.ec != std::errc() || r.ptr != clean.data() + clean.size() || !std::isfinite(v)) {
    return false;
  }
  out = v;
  return true;
}

bool ParseInt(std::string_view text, int& out) {
  std::string_view t = Trim(text);
  std::string clean;
  if (!t.empty() && (t.front() == '+' || t.front() == '-')) {
    if (t.front() == '-') clean += '-';
    t.remove_prefix(1);
  }
  std::string digits;
  if (!TakeGroupedDigits(t, digits) || digits.empty() || !t.empty()) return false;
  clean += digits;
  int v = 0;
  auto r = std::from_chars(clean.data(), clean.data() + clean.size(), v);
  if (r.ec != std::errc() || r.ptr != clean.data() + clean.size()) return false;
  out = v;
  return true;
}

}  // namespace eng
