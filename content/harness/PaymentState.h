#pragma once
// The payment's part of the harness's state line, and the tap of an interactable by name.
#include <string>

#include <nlohmann/json.hpp>

namespace eng {
class GameObject;
}  // namespace eng

// The payment under way ("kind": "cash", "card" or null; the total, the bill, the change and its
// label, the pieces on the counter, the drawer, the bill prompt, the terminal's screen, text and
// glow), the sign and the doors (open, yaw), this day's register sales, and what the cashier
// view's look-ray hits.
nlohmann::json PaymentJson();
// Turns the cashier view toward the object's centre so the next frame's look-ray hits it; false
// outside cashier mode.
bool AimCashierAt(eng::GameObject& target);
