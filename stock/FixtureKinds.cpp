// The placed-fixture classes the spawner knows, tried by template name in this order: the side
// cashier ("SideCashier"), the vending machine ("VendingMachine"), then the shelf unit (empty
// mark: every other name). Each class adds its entry here as it lands.
#include "customers/SideCashier.h"
#include "stock/ShelfDataHolder.h"
#include "stock/SpawnBox.h"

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

FixtureKind SideCashierKind() {
  FixtureKind k;
  k.nameMark = "SideCashier";
  k.present = [](const eng::GameObject& g) { return g.GetComponent<SideCashier>() != nullptr; };
  k.markNew = [](eng::GameObject& g, const std::string& id) {
    SideCashier* s = g.GetComponent<SideCashier>();
    s->Instiated = true;
    s->UniqueID = id;
  };
  k.saveObjectData = [](eng::GameObject& g) { g.GetComponent<SideCashier>()->SaveObjectData(); };
  return k;
}

}  // namespace

SpawnBox::SpawnBox() : fixtureKinds{SideCashierKind(), ShelfUnitKind()} {}
