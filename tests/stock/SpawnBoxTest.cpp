// The spawner service: boxes in the delivery area with new ids, the money entries, and the ghost and
// placement guards.
#include <gtest/gtest.h>

#include "BoxPileSupport.h"
#include "OrderTestSupport.h"
#include "engine/core/Guid.h"
#include "engine/ui/Button.h"
#include "shop_state/SaveGameData.h"
#include "stock/BigBoxDataHolder.h"
#include "stock/BoxDataHolder.h"

// The toast text does not follow the amount: the second reward is 40, yet both toasts are expected
// to read 250$. A change that prints the real amount breaks this test.
TEST(SpawnBoxMoney, RewardCreditsTheAmountAndShowsItsFixedToast) {
  Harness h(ReturningPlayer());
  ASSERT_TRUE(h.Start());
  // Reading the state also empties the toast list, so this call drops the toasts from the start
  // and the later check sees only the two rewards.
  h.State();
  Spawner().AddReward(250.0f);
  EXPECT_EQ(SaveGameData::Balance, 250.0f);
  Spawner().AddReward(40.0f);
  EXPECT_EQ(SaveGameData::Balance, 290.0f);
  EXPECT_EQ(eng::SaveStore::LoadOr<float>("Balance", 0.0f), 290.0f);
  EXPECT_EQ(h.State()["toasts"], nlohmann::json::array({"REWARD RECEIVED! 250$", "REWARD RECEIVED! 250$"}));
  Spawner().AddToBalance(700.0f);
  EXPECT_EQ(SaveGameData::Balance, 990.0f);
  EXPECT_TRUE(h.State()["toasts"].empty()) << "the start credit says nothing";
  // 3.4e38 is still a finite float, but as cents it is far beyond a 64-bit integer. The credit
  // must be refused whole, leaving 250 + 40 + 700 = 990, or 99000 cents.
  Spawner().AddReward(3.4e38f);
  EXPECT_EQ(SaveGameData::BalanceCents, 99000);
  EXPECT_TRUE(h.State()["toasts"].empty()) << "a refused reward is not announced";
}

// Two boxes of the same frame: neither lands inside the other.
TEST(SpawnBoxDelivery, EveryCallMakesOneBoxUnderASpawnPointWithItsOwnId) {
  Harness h(ReturningPlayer());
  ASSERT_TRUE(h.Start());
  h.State();
  eng::GameObject* a = Spawner().SpawnCustomBox("Cola", 0);
  eng::GameObject* b = Spawner().SpawnCustomBox("Cola", 0);
  ASSERT_TRUE(a && b);
  for (eng::GameObject* box : {a, b}) {
    ASSERT_TRUE(box->parent());
    // Searching backwards from position 0 can match only at the start, so this is a prefix test: 0
    // means the parent's name begins with BoxSpawn.
    EXPECT_EQ(box->parent()->name.rfind("BoxSpawn", 0), 0u);
    EXPECT_TRUE(InDeliveryArea(box->position()));
    EXPECT_TRUE(eng::IsGuid(box->GetComponent<BoxDataHolder>()->UniqueID));
    EXPECT_TRUE(box->GetComponent<BoxDataHolder>()->instiatedItem);
  }
  EXPECT_FALSE(Overlap(a->position(), b->position()));
  EXPECT_NE(a->GetComponent<BoxDataHolder>()->UniqueID, b->GetComponent<BoxDataHolder>()->UniqueID);
  // The spawner remembers one object, the latest, so after two calls it must refer to b and no
  // longer to a.
  EXPECT_EQ(Spawner().theObj, b->self());
  EXPECT_EQ(h.State()["toasts"], nlohmann::json::array({"Cola x0 HAS ARRIVED!", "Cola x0 HAS ARRIVED!"}));
  EXPECT_EQ(SaveGameData::Balance, 0.0f) << "no money moves here";
}

TEST(SpawnBoxDelivery, NoSpawnPointLogsAndCreatesNothingAndTheOrderLineIsNotCharged) {
  Harness h(ReturningPlayer());
  ASSERT_TRUE(h.Start());
  // With money in the balance, a wrong charge for the failed order shows up in the check at the
  // end.
  SaveGameData::AddBalance(100.0f);
  // The two lists cover both forms of having no spawn point: this one has no entries, the other
  // has one entry that refers to nothing.
  Spawner().slots.clear();
  Spawner().bigBoxSlots = {eng::ObjRef()};  // a list of dead entries is as empty
  EXPECT_EQ(Spawner().SpawnCustomBox("Cola", 3), nullptr);
  EXPECT_EQ(Spawner().SpawnCustomBigBox(eng::E().FindTemplate("FurnitureBox Fridge")), nullptr);
  EXPECT_TRUE(ErrorsContain(h, "no stock-box spawn point"));
  EXPECT_TRUE(ErrorsContain(h, "no furniture-box spawn point"));
  ASSERT_TRUE(OpenComputer(h));
  ASSERT_TRUE(AddStock(h, Card("Beverages", "Cola"), 2));
  ASSERT_TRUE(h.Press("BasketButton"));
  ASSERT_TRUE(h.Press("OrderItem"));
  h.Wait(1.0f);
  EXPECT_EQ(SaveGameData::Balance, 100.0f);
  EXPECT_TRUE(SaveGameData::prefabData.empty());
  EXPECT_FALSE(Shown("uiBlocker"));
}

namespace {

// A ghost template and a fixture kind that stands in for a placed-fixture class in these tests.
struct Fixture {
  bool isNew = false;
  std::string id;
  int saves = 0;
};

struct TestFixture : eng::Behaviour<TestFixture> {
  Fixture state;
};

// The presence check ignores the mark, so each kind built here accepts any object with a
// TestFixture. Which kind the spawner chose can be told only from the mark in the log. The log is
// held by plain pointer and must outlive every use of the kind.
FixtureKind TestKind(const std::string& mark, std::vector<std::string>* log) {
  FixtureKind k;
  k.nameMark = mark;
  k.present = [](const eng::GameObject& g) { return g.GetComponent<TestFixture>() != nullptr; };
  k.markNew = [mark, log](eng::GameObject& g, const std::string& id) {
    // The whole state is replaced, id included. Calling this on a fixture that is only being moved
    // would lose its saved id.
    g.GetComponent<TestFixture>()->state = {true, id, 0};
    log->push_back("new " + mark);
  };
  k.saveObjectData = [mark, log](eng::GameObject& g) {
    g.GetComponent<TestFixture>()->state.saves++;
    log->push_back("save " + mark);
  };
  return k;
}

// Templates are not counted by h.Objects, so the tests can reuse a template's name and still count
// only the live instances.
eng::GameObject* MakeTemplate(const std::string& name, bool withFixture) {
  eng::GameObject* t = eng::E().CreateTemplate(name);
  if (withFixture) t->AddComponent<TestFixture>();
  return t;
}

}  // namespace

TEST(SpawnBoxPlacement, ASecondGhostIsRefusedWhileOnePlacementRuns) {
  Harness h;
  ASSERT_TRUE(h.Start());
  eng::GameObject* ghost = MakeTemplate("GhostShelf", false);
  Spawner().SpawnGhost(nullptr);
  EXPECT_FALSE(Hub().buildingPlaceMode) << "no template: build mode would have no way out";
  Spawner().SpawnGhost(ghost);
  EXPECT_TRUE(Hub().buildingPlaceMode);
  eng::GameObject* first = Hub().raycastGhost.get();
  ASSERT_TRUE(first);
  Spawner().SpawnGhost(ghost);
  // Both checks are needed: this one shows the hub kept the first ghost, the count shows no stray
  // second one was created.
  EXPECT_EQ(Hub().raycastGhost.get(), first);
  EXPECT_EQ(h.Objects("GhostShelf").size(), 1u);
}

TEST(SpawnBoxPlacement, PlaceWithoutALiveGhostOrAFixtureComponentDoesNothing) {
  Harness h;
  ASSERT_TRUE(h.Start());
  std::vector<std::string> log;
  Spawner().fixtureKinds = {TestKind("", &log)};
  eng::GameObject* shelf = MakeTemplate("Shelf - Single", true);
  eng::GameObject* bare = MakeTemplate("Shelf - Bare", false);
  Spawner().SpawnCustomShelf(shelf);
  EXPECT_TRUE(ErrorsContain(h, "without a live ghost"));
  Spawner().SpawnGhost(MakeTemplate("Ghost", false));
  eng::E().Destroy(Hub().raycastGhost.get());  // gone in this frame, torn down at its end
  // Tried twice: here the ghost is already destroyed but its frame has not ended, and after the
  // next frame it is really gone. Neither call may place a shelf.
  Spawner().SpawnCustomShelf(shelf);
  h.Frames(1);
  Spawner().SpawnCustomShelf(shelf);
  EXPECT_FALSE(Hub().buildingPlaceMode) << "no ghost left to place: build mode ends";
  EXPECT_FALSE(Hub().rearrangeItem);
  Spawner().SpawnGhost(MakeTemplate("Ghost2", false));
  // No kind finds its component on this template, so even the empty mark cannot take it. Unlike a
  // lost ghost, this refusal leaves the ghost in place.
  Spawner().SpawnCustomShelf(bare);
  EXPECT_TRUE(ErrorsContain(h, "carries no fixture component"));
  EXPECT_TRUE(Hub().raycastGhost.get()) << "the ghost stays for another try";
  EXPECT_TRUE(log.empty());
  EXPECT_TRUE(h.Objects("Shelf - ").empty());
}

TEST(SpawnBoxPlacement, TheClassIsToldByNameAndFallsBackToTheComponentPresent) {
  struct Case {
    const char* name;
    std::vector<std::string> kinds;  // the marks of the known kinds, in order
    const char* used;
  };
  // Marks are tried in list order. "SideCashier VendingMachine" contains both, so the earlier
  // SideCashier wins; "Fridge" contains neither and ends at the empty mark.
  const Case cases[] = {
      {"SideCashier", {"SideCashier", "VendingMachine", ""}, "SideCashier"},
      {"VendingMachine04", {"SideCashier", "VendingMachine", ""}, "VendingMachine"},
      {"SideCashier VendingMachine", {"SideCashier", "VendingMachine", ""}, "SideCashier"},
      {"Fridge", {"SideCashier", "VendingMachine", ""}, ""},
      {"VendingMachine04", {""}, ""},  // the named class is unknown: the one present is used
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Harness h;
    ASSERT_TRUE(h.Start());
    std::vector<std::string> log;
    Spawner().fixtureKinds.clear();
    for (const std::string& k : c.kinds) Spawner().fixtureKinds.push_back(TestKind(k, &log));
    eng::GameObject* fixture = MakeTemplate(c.name, true);
    eng::GameObject* ghost = MakeTemplate("Ghost", false);
    // The fixture template gets no position of its own, so finding the placed fixture at this
    // point proves the pose came from the ghost.
    ghost->SetLocalPosition({1.5f, 0.0f, -2.5f});
    auto button = eng::E().CreateObject("Place")->AddComponent<eng::Button>();
    Hub().PlaceItemButton = button;
    Spawner().SpawnGhost(ghost);
    // Added after the ghost is spawned, so the zero count below shows that placing clears the
    // button's listeners.
    button->onClick.AddListener([] {});
    h.State();
    Spawner().SpawnCustomShelf(fixture);
    // Exactly one entry: a new fixture is marked new once, and the spawner does not also call its
    // save.
    EXPECT_EQ(log, std::vector<std::string>{std::string("new ") + c.used});
    eng::GameObject* placed = Spawner().theObj.get();
    ASSERT_TRUE(placed);
    EXPECT_EQ(placed->position(), glm::vec3(1.5f, 0.0f, -2.5f));
    EXPECT_TRUE(eng::IsGuid(placed->GetComponent<TestFixture>()->state.id));
    EXPECT_FALSE(Hub().buildingPlaceMode);
    EXPECT_EQ(button->onClick.ListenerCount(), 0u);
    EXPECT_EQ(h.State()["toasts"], nlohmann::json::array({"SHELF PLACED"}));
  }
}

TEST(SpawnBoxPlacement, AMovedFixtureIsParkedThenPlacedAndSavedAgainUnderItsId) {
  Harness h;
  ASSERT_TRUE(h.Start());
  std::vector<std::string> log;
  Spawner().fixtureKinds = {TestKind("", &log)};
  eng::GameObject* tmpl = MakeTemplate("Fridge", true);
  eng::GameObject* fixture = eng::E().Instantiate(tmpl, {2.0f, 0.0f, 1.0f}, glm::quat(1, 0, 0, 0));
  fixture->GetComponent<TestFixture>()->state.id = "kept-id";
  eng::GameObject* ghost = MakeTemplate("Ghost", false);
  // What the fixture's own move does before it calls the spawner.
  Hub().instanceMove = fixture;
  Hub().buildingPlaceMode = Hub().rearrangeItem = true;
  Spawner().SpawnGhostMove(fixture, ghost);
  EXPECT_EQ(fixture->position(), SpawnBox::kParkedPosition);
  eng::GameObject* live = Hub().raycastGhost.get();
  ASSERT_TRUE(live);
  // The ghost starts where the fixture stood, not at the parked position, so the pose has to be
  // read before the fixture is parked.
  EXPECT_EQ(live->position(), glm::vec3(2.0f, 0.0f, 1.0f));
  live->SetPosition({-3.0f, 0.0f, 0.5f});
  h.State();
  // The template is passed as for a purchase, but during a move the existing fixture must be put
  // at the ghost's pose instead of a copy being made.
  Spawner().SpawnCustomShelf(tmpl);
  EXPECT_EQ(fixture->position(), glm::vec3(-3.0f, 0.0f, 0.5f));
  // The kind's mark is empty, so the entry ends after the space. No "new " entry may appear, since
  // that call would overwrite kept-id.
  EXPECT_EQ(log, std::vector<std::string>{"save "});
  EXPECT_EQ(fixture->GetComponent<TestFixture>()->state.id, "kept-id");
  EXPECT_FALSE(Hub().buildingPlaceMode);
  EXPECT_FALSE(Hub().rearrangeItem);
  EXPECT_FALSE(Hub().instanceMove);
  EXPECT_EQ(h.State()["toasts"], nlohmann::json::array({"OBJECT MOVED"}));
  // Destroyed objects go at the end of the frame, so the ghost count is right only after one more
  // frame.
  h.Frames(1);
  EXPECT_EQ(h.Objects("Ghost").size(), 0u);
  EXPECT_EQ(h.Objects("Fridge").size(), 1u) << "no second fixture";
}

TEST(SpawnBoxPlacement, AMoveWithoutItsFixtureLeavesBuildMode) {
  Harness h;
  ASSERT_TRUE(h.Start());
  Hub().buildingPlaceMode = Hub().rearrangeItem = true;
  // The flags were set before this call, and without a fixture no ghost appears. Left set, they
  // would keep build mode on with nothing to place, so both must be cleared here.
  Spawner().SpawnGhostMove(nullptr, MakeTemplate("Ghost", false));
  EXPECT_FALSE(Hub().buildingPlaceMode);
  EXPECT_FALSE(Hub().rearrangeItem);
  EXPECT_TRUE(h.Objects("Ghost").empty());
}
