#pragma once
// The customers' part of the harness's state line.
#include <nlohmann/json.hpp>

// Each customer: id, phase, position, how many items it wants, the items of its reserved slots,
// those slots (unit id + slot name), the items in its basket, unsatisfied and its tag.
nlohmann::json CustomersJson();
// The spawner: customers made, seconds to the next one (null while it holds), why it holds.
nlohmann::json SpawnerJson();
