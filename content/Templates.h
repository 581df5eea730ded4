#pragma once
// Templates of the shop content, built once per engine: the toast and one model per catalogue
// item ("Item <name>").
#include <string>

#include <glm/glm.hpp>

#include "content/ContentData.h"
#include "engine/core/Engine.h"

namespace content {

void BuildTemplates(const ContentData& data);
// The stock box ("StockBox") and the big dust puff ("DustBig").
void BuildStockTemplates();
// The ordering computer's card and basket-line templates.
void BuildOrderTemplates();
// The five furniture-box templates ("FurnitureBox <type>").
void BuildFurnitureBoxTemplates();
// Each furniture box's placement ghost, after the shelf units.
void LinkFurnitureGhosts();
// The four shelf units ("Shelf - Single", "Shelving - Prefab", "Fridge", "Freezer"), their
// placement ghosts and the small dust puff of a landing item ("Dust").
void BuildShelfUnitTemplates();
// A fixture's placement ghost, a template of the given name: a see-through block of its size
// standing on its origin, red or green.
eng::GameObject* BuildPlacementGhost(const std::string& name, glm::vec3 size, eng::GameObject* fixture);
// The side cashier ("SideCashier": a counter with its employee) and its placement ghost.
void BuildSideCashierTemplate();
// The vending machine ("VendingMachine04") and its placement ghost.
void BuildVendingMachineTemplate();
// "Customer A" .. "Customer D".
void BuildCustomerTemplates();

}  // namespace content
