#pragma once
// The main register's part of the harness's state line.
#include <nlohmann/json.hpp>

// Cashier mode, the queue (customer ids in join order, the called one), the counter (the served
// customer's items: laid on a counter spot or not, scanned or not), the screen's rows and total.
nlohmann::json RegisterJson();
