#pragma once
// The vending machines' part of the harness's state line.
#include <nlohmann/json.hpp>

// Each placed machine: id, position, rotation, whether it is claimed and by which customer (its
// id), whether it is in service (listed, not being destroyed, not parked for a move), and the
// game time of its next refill fee (null before its announcement).
nlohmann::json VendingMachinesJson();
