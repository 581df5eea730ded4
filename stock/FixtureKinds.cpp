// The placed-fixture classes the spawner knows, tried by template name in this order: the side
// cashier ("SideCashier"), the vending machine ("VendingMachine"), then the shelf unit (empty
// mark: every other name). Each class adds its entry here as it lands.
#include "customers/SideCashier.h"
#include "stock/ShelfDataHolder.h"
#include "stock/SpawnBox.h"
#include "stock/VendingMachineData.h"

namespace {

void MarkNew(ShelfDataHolder& s, const std::string& id) {
  s.instiatedItem = true;
  s.UniqueID = id;
}

template <class Fixture>
void MarkNew(Fixture& f, const std::string& id) {
  f.Instiated = true;
  f.UniqueID = id;
}

template <class Fixture>
FixtureKind KindOf(const char* nameMark) {
  FixtureKind k;
  k.nameMark = nameMark;
  k.present = [](const eng::GameObject& g) { return g.GetComponent<Fixture>() != nullptr; };
  k.markNew = [](eng::GameObject& g, const std::string& id) { MarkNew(*g.GetComponent<Fixture>(), id); };
  k.saveObjectData = [](eng::GameObject& g) { g.GetComponent<Fixture>()->SaveObjectData(); };
  return k;
}

}  // namespace

SpawnBox::SpawnBox()
    : fixtureKinds{KindOf<SideCashier>("SideCashier"), KindOf<VendingMachineData>("VendingMachine"),
                   KindOf<ShelfDataHolder>("")} {}
