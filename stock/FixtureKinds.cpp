// The placed-fixture classes the spawner knows, tried by template name in this order: the side
// cashier ("SideCashier"), the vending machine ("VendingMachine"), then the shelf unit (empty
// mark: every other name). Each class adds its entry here as it lands.
#include "stock/ShelfDataHolder.h"
#include "stock/SpawnBox.h"
#include "stock/VendingMachineData.h"

namespace {

FixtureKind ShelfUnitKind() {
  FixtureKind k;
  k.present = [](const eng::GameObject& g) { return g.GetComponent<ShelfDataHolder>() != nullptr; };
  k.markNew = [](eng::GameObject& g, const std::string& id) {
    ShelfDataHolder* s = g.GetComponent<ShelfDataHolder>();
    s->instiatedItem = true;
    s->UniqueID = id;
  };
  k.saveObjectData = [](eng::GameObject& g) { g.GetComponent<ShelfDataHolder>()->SaveObjectData(); };
  return k;
}

FixtureKind VendingMachineKind() {
  FixtureKind k;
  k.nameMark = "VendingMachine";
  k.present = [](const eng::GameObject& g) { return g.GetComponent<VendingMachineData>() != nullptr; };
  k.markNew = [](eng::GameObject& g, const std::string& id) {
    VendingMachineData* v = g.GetComponent<VendingMachineData>();
    v->Instiated = true;
    v->UniqueID = id;
  };
  k.saveObjectData = [](eng::GameObject& g) { g.GetComponent<VendingMachineData>()->SaveObjectData(); };
  return k;
}

}  // namespace

SpawnBox::SpawnBox() : fixtureKinds{VendingMachineKind(), ShelfUnitKind()} {}
