// The placed-fixture classes the spawner knows, tried by template name in this order: the side
// cashier ("SideCashier"), the vending machine ("VendingMachine"), then the shelf unit (empty
// mark: every other name). Each class adds its entry here as it lands; until then a Place finds
// no fixture component and does nothing.
#include "stock/SpawnBox.h"

SpawnBox::SpawnBox() : fixtureKinds{} {}
