#pragma once
// The side cashiers' part of the harness's state line.
#include <nlohmann/json.hpp>

// Each station: id, position, rotation, the customer holding it (its id, null when free), the
// seconds to its next fee check (null once the fees have ended for the day) and its sale in
// progress (customer, items scanned of all, the sum so far; null when none).
nlohmann::json SideCashiersJson();
