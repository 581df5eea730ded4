// The placed-fixture classes the spawner knows. Each class joins the list as it lands, in this
// order: side cashier, vending machine, then the shelf unit (empty mark: every other name).
#include "stock/SpawnBox.h"

SpawnBox::SpawnBox() = default;
