// The vending machine as a placed fixture: bought and placed through build mode, restored in the
// next day and the next run, its refill fee on its own timer, and its move and destroy guards.
#include <gtest/gtest.h>

#include <algorithm>

#include "VendingTestSupport.h"
#include "engine/physics/BoxCollider.h"
#include "shop_state/ShopVariable.h"

using namespace build;
using vending::Machines;

namespace {

namespace fs = std::filesystem;

constexpr glm::vec3 kFloor{0.3f, 0.0f, 0.2f};  // the cell centred on (0.5, 0, 0.5)
constexpr glm::vec3 kCell{0.5f, 0.0f, 0.5f};

size_t Count(const std::vector<std::string>& v, const std::string& s) { return size_t(std::count(v.begin(), v.end(), s)); }

bool Listed(const VendingMachineData* m) {
  const auto& list = ShopVariable::ShopGlobal->CurrentVendingMachines;
  return std::find(list.begin(), list.end(), m->ref()) != list.end();
}

std::vector<std::string> KeysWith(const std::string& id) {
  std::vector<std::string> out;
  for (const std::string& k : eng::SaveStore::GetKeys(eng::SaveStore::DefaultFile()))
    if (k.find(id) != std::string::npos) out.push_back(k);
  return out;
}

}  // namespace

// Placed from its carton: saved with its kind and pose, listed, announced 5 s later; the carton
// goes. The next day and the next program run bring it back at its pose, announced again.
TEST(VendingMachine, PlacedThroughBuildModeAndRestoredEachDayAndRun) {
  const fs::path dir = fs::temp_directory_path() / ("vending-" + eng::NewGuid());
  HarnessOptions o = ReturningPlayer();
  o.saveDir = dir;
  std::string id;
  {
    Harness h(o);
    ASSERT_TRUE(h.Start()) << h.error;
    VendingMachineData* m = vending::Place(h, kFloor, 1);
    ASSERT_NE(m, nullptr) << h.error;
    id = m->UniqueID;
    EXPECT_TRUE(eng::IsGuid(id));
    EXPECT_TRUE(At(m->gameObject()->position(), kCell));
    EXPECT_TRUE(Listed(m));
    EXPECT_EQ(Count(SavedList("shelfData"), id), 1u);
    EXPECT_EQ(eng::SaveStore::LoadOr<std::string>(id + "myType", ""), "VendingMachine04");
    h.Wait(1.0f);
    EXPECT_TRUE(SavedList("bigBoxData").empty()) << "the carton is used up";
    EXPECT_EQ(Count(h.Toasts(), "VENDING MACHINE IS ACTIVE!"), 0u);
    h.Wait(4.1f);
    EXPECT_EQ(Count(h.Toasts(), "VENDING MACHINE IS ACTIVE!"), 1u);
    const glm::vec3 turned = m->gameObject()->eulerAngles();

    ASSERT_TRUE(h.Reload()) << h.error;
    h.Frames(1);  // it takes its saved pose on its first frame
    ASSERT_EQ(Machines().size(), 1u);
    EXPECT_EQ(Machines()[0]->UniqueID, id);
    EXPECT_TRUE(At(Machines()[0]->gameObject()->position(), kCell));
    EXPECT_TRUE(At(Machines()[0]->gameObject()->eulerAngles(), turned));
    h.Wait(5.1f);
    EXPECT_EQ(Count(h.Toasts(), "VENDING MACHINE IS ACTIVE!"), 2u);
  }
  {
    Harness h(o);
    ASSERT_TRUE(h.Start()) << h.error;
    h.Frames(2);
    ASSERT_EQ(Machines().size(), 1u);
    EXPECT_EQ(Machines()[0]->UniqueID, id);
    EXPECT_TRUE(At(Machines()[0]->gameObject()->position(), kCell));
    EXPECT_EQ(Count(SavedList("shelfData"), id), 1u) << "restored, not registered again";
    EXPECT_EQ(h.State()["vendingMachines"][0]["id"], id);
  }
  fs::remove_all(dir);
}

// The refill fee of each machine on its own timer: 1205 s after its first frame, then every
// 1200 s, paid only when the balance covers it (to the cent).
TEST(VendingMachine, EachMachineChargesItsRefillFeeWhenTheBalanceCoversIt) {
  HarnessOptions o = ReturningPlayer();
  o.frameTime = 0.05f;  // long waits; the fee is due within a frame of its time
  Harness h(o);
  ASSERT_TRUE(h.Start()) << h.error;
  VendingMachineData* a = vending::Place(h, kFloor);
  ASSERT_NE(a, nullptr) << h.error;
  const double t0 = eng::E().time.time;
  h.Wait(100.0f);
  VendingMachineData* b = vending::Place(h, {2.3f, 0.0f, 0.2f});
  ASSERT_NE(b, nullptr) << h.error;
  const double t1 = eng::E().time.time;
  const money::Cents fee = a->HourRate;
  ASSERT_GT(fee, 0);
  const std::string toast = "VENDING MACHINE REFILLED! FEE: $" + money::FormatF2(fee);
  auto feesSoFar = [&] { return Count(h.Toasts(), toast); };
  auto waitTo = [&](double at) { h.Wait(float(at - eng::E().time.time)); };
  auto setBalance = [](money::Cents c) { SaveGameData::AddBalanceCents(c - SaveGameData::BalanceCents); };

  struct Step {
    const char* what;
    double at;              // game time to run to
    money::Cents before;    // the balance set just before
    money::Cents after;     // the balance expected after
    size_t fees;            // fee toasts so far
  };
  const Step steps[] = {
      {"a just before its first fee", t0 + 1204.9, fee, fee, 0},
      {"a: the balance equals the fee", t0 + 1205.1, fee, 0, 1},
      {"b: one cent short", t1 + 1205.1, fee - 1, fee - 1, 1},
      {"a: the second fee, 1200 s later", t0 + 2405.1, 2 * fee, fee, 2},
      {"b: its second period", t1 + 2405.1, fee, 0, 3},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    if (s.at > eng::E().time.time + 1.0) waitTo(s.at - 1.0);
    setBalance(s.before);
    waitTo(s.at);
    EXPECT_EQ(SaveGameData::BalanceCents, s.after);
    EXPECT_EQ(feesSoFar(), s.fees);
  }
  EXPECT_NEAR(a->NextFeeAt(), t0 + 3605.0, 0.2);
  EXPECT_NEAR(b->NextFeeAt(), t1 + 3605.0, 0.2);
  EXPECT_EQ(h.State()["vendingMachines"].size(), 2u);
}

// Each day's load starts the period again: a day reloaded before 1205 s charges nothing.
TEST(VendingMachine, NoFeeAfterAReloadBefore1205Seconds) {
  HarnessOptions o = ReturningPlayer();
  o.frameTime = 0.05f;
  Harness h(o);
  ASSERT_TRUE(h.Start()) << h.error;
  ASSERT_NE(vending::Place(h, kFloor), nullptr) << h.error;
  SaveGameData::AddBalanceCents(100000);
  h.Wait(1000.0f);
  ASSERT_TRUE(h.Reload()) << h.error;
  h.Wait(1000.0f);
  EXPECT_EQ(SaveGameData::BalanceCents, 100000);
  for (const std::string& t : h.Toasts()) EXPECT_EQ(t.find("REFILLED"), std::string::npos) << t;
  h.Wait(210.0f);
  EXPECT_EQ(SaveGameData::BalanceCents, 100000 - Machines()[0]->HourRate) << "1205 s into the new day";
}

// Move and destroy as the player asks for them, each refused case changing nothing.
TEST(VendingMachine, MoveAndDestroyGuards) {
  struct Case {
    const char* what;
    bool destroy;
    bool open, occupied, building, destroying;
    const char* toast;  // nullptr: refused silently, or done
    bool done;
  };
  const Case cases[] = {
      {"move while open", false, true, false, false, false, "CLOSE SHOP TO MOVE VENDING MACHINE!", false},
      {"move while in use", false, false, true, false, false, VendingMachineData::kInUse, false},
      {"move during another placement", false, false, false, true, false, nullptr, false},
      {"move while a fixture is destroyed", false, false, false, false, true, nullptr, false},
      {"move", false, false, false, false, false, nullptr, true},
      {"destroy while in use", true, false, true, false, false, VendingMachineData::kInUse, false},
      {"destroy while another destruction runs", true, false, false, false, true, nullptr, false},
      {"destroy", true, false, false, false, false, "VENDING MACHINE DESTROYED", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Harness h(ReturningPlayer());
    ASSERT_TRUE(h.Start()) << h.error;
    VendingMachineData* m = vending::Place(h, kFloor);
    ASSERT_NE(m, nullptr) << h.error;
    const std::string id = m->UniqueID;
    const glm::vec3 at = m->gameObject()->position();
    // Keys a substring match would take too: another object's key that holds the id.
    eng::SaveStore::Save("note" + id, 1);
    const size_t toastsBefore = h.Toasts().size();
    ShopVariable::ShopGlobal->Open = c.open;
    m->currentlyOccupied = c.occupied;
    Hub().buildingPlaceMode = c.building;
    Hub().shelfDestroy = c.destroying;
    if (c.destroy)
      m->DestroyShelf();
    else
      m->MoveShelf();
    const std::vector<std::string> all = h.Toasts();
    const std::vector<std::string> toasts(all.begin() + long(toastsBefore), all.end());
    if (c.toast)
      EXPECT_EQ(toasts, std::vector<std::string>{c.toast});
    else
      EXPECT_TRUE(toasts.empty()) << toasts.front();
    if (!c.done) {
      EXPECT_TRUE(At(m->gameObject()->position(), at));
      EXPECT_TRUE(Listed(m));
      EXPECT_EQ(KeysWith(id).size(), 4u) << "myType, pos, rot and the other object's key";
      continue;
    }
    if (!c.destroy) {
      EXPECT_GT(glm::length(m->gameObject()->position()), 1000.0f) << "parked";
      EXPECT_FALSE(m->InService()) << "a parked machine is not claimed";
      EXPECT_TRUE(At(Ghost()->gameObject()->position(), at));
      AimFloor(h, {2.3f, 0.0f, 0.2f});
      ASSERT_TRUE(h.Press("PlaceItemButton"));
      EXPECT_TRUE(At(m->gameObject()->position(), {2.5f, 0.0f, 0.5f}));
      EXPECT_TRUE(m->InService());
      EXPECT_EQ(Count(SavedList("shelfData"), id), 1u);
      EXPECT_TRUE(At(eng::SaveStore::LoadOr<glm::vec3>(id + "pos", {}), {2.5f, 0.0f, 0.5f}));
      EXPECT_EQ(eng::SaveStore::LoadOr<std::string>(id + "myType", ""), "VendingMachine04");
      continue;
    }
    // Destroyed: at once off the list, out of the aim and out of the save (its own keys only).
    EXPECT_FALSE(Listed(m));
    EXPECT_FALSE(m->gameObject()->GetComponent<eng::BoxCollider>()->enabled());
    EXPECT_EQ(KeysWith(id), std::vector<std::string>{"note" + id});
    EXPECT_EQ(Count(SavedList("shelfData"), id), 0u);
    EXPECT_TRUE(eng::SaveStore::KeyExists("Tutorial")) << "other keys stay";
    // Moving the shrinking machine is refused: it would place a machine that is gone.
    Hub().shelfDestroy = true;  // as the destruction left it
    m->MoveShelf();
    EXPECT_FALSE(Hub().buildingPlaceMode);
    const eng::Ref<VendingMachineData> ref = m->ref();
    h.Wait(0.65f);
    EXPECT_EQ(ref.get(), nullptr);
    EXPECT_FALSE(Hub().shelfDestroy);
    EXPECT_TRUE(Machines().empty());
    EXPECT_TRUE(KeysWith(id) == std::vector<std::string>{"note" + id}) << "nothing written back";
  }
}
