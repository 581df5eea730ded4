// The shelf unit as a placed fixture: its templates, its registration 0.2 s after its first
// frame, the restore of its pose, items and prices on the next run, the move, and the collider
// switch that lets either the bars or the unit itself be aimed at.
#include <gtest/gtest.h>

#include <set>

#include "../shop_state/KilledAtCommit.h"

#include "ShelfTestSupport.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/WorldText.h"
#include "player/InventoryHandler.h"
#include "player/Raycasting.h"
#include "shop_state/SaveGameData.h"
#include "stock/Activator.h"
#include "engine/core/Guid.h"
#include "stock/ChangeItemPrice.h"
#include "stock/PriceSet.h"

using namespace shelf;
using eng::SaveStore;

namespace {
const char* const kKinds[] = {"Shelf - Single", "Shelving - Prefab", "Fridge", "Freezer"};

size_t LogCount(const Harness& h, const std::string& text) {
  size_t n = 0;
  for (const auto& e : h.log().entries()) n += e.text == text;
  return n;
}

bool Listed(const std::string& id) {
  const auto& l = SaveGameData::shelfData;
  return std::count(l.begin(), l.end(), id) == 1;
}
}  // namespace

TEST(ShelfUnitTemplates, EachKindIsAUnitOfBarsAndSlotsWithItsGhostsName) {
  Harness h(ReturningPlayer());
  ASSERT_TRUE(h.Start()) << h.error;
  for (const char* kind : kKinds) {
    SCOPED_TRACE(kind);
    eng::GameObject* t = eng::E().FindTemplate(kind);
    ASSERT_TRUE(t);
    auto* unit = t->GetComponent<ShelfDataHolder>();
    ASSERT_TRUE(unit) << "a search by the saved type finds the unit, not its ghost";
    ASSERT_TRUE(unit->myType);
    EXPECT_EQ(unit->myType->name, kind);
    EXPECT_EQ(t->layer, Raycasting::kShelfUnit);
    EXPECT_TRUE(t->GetComponent<eng::BoxCollider>()->enabled()) << "the unit's own collider starts on";
    EXPECT_FALSE(unit->Capable.empty());
    EXPECT_TRUE(unit->arriveWaypoint);
    std::set<std::string> names;
    size_t slots = 0;
    for (const auto& bar : unit->shelfBars) {
      EXPECT_EQ(bar->gameObject()->parent(), t->self());
      EXPECT_EQ(bar->gameObject()->layer, Raycasting::kShelfBar);
      EXPECT_FALSE(bar->gameObject()->GetComponent<eng::BoxCollider>()->enabled()) << "bars start off";
      ASSERT_TRUE(bar->promptChildren && bar->promptErase && bar->itemPriceChange);
      EXPECT_FALSE(bar->promptChildren->activeSelf());
      EXPECT_LE(bar->slots.size(), 12u) << "an erased bar fits one stock box";
      for (const eng::ObjRef& s : bar->slots) {
        EXPECT_TRUE(names.insert(s->name).second) << s->name << " twice: slot names are save keys";
        EXPECT_FALSE(names.count(s->name + "_currentPrice"));
        EXPECT_EQ(s->parent()->parent(), bar->gameObject()->self());
        EXPECT_EQ(s->GetComponent<SlotData>()->myParentShelf.get(), bar.get());
        ++slots;
      }
    }
    EXPECT_EQ(slots, unit->slots.size());
  }
  EXPECT_EQ(eng::E().FindTemplate("Fridge")->GetComponent<ShelfDataHolder>()->Capable,
            std::vector<std::string>{"Fridge"});
}

TEST(ShelfUnit, ANewUnitRegistersWhenPlacedAndTheNextRunRestoresIt) {
  Harness h(ReturningPlayer());
  ASSERT_TRUE(h.Start()) << h.error;
  struct Placed {
    std::string id;
    glm::vec3 pos;
  };
  std::vector<Placed> placed;
  for (int k = 0; k < 4; ++k) {
    SCOPED_TRACE(kKinds[k]);
    h.Teleport({float(k) * 3.0f - 4.5f, 0.0f, -2.0f});
    h.Frames(1);
    eng::E().Find("DebugPanel", true)->GetComponent<DebugSpawner>()->PlaceShelfUnit(k);
    auto* unit = Spawner().theObj->GetComponent<ShelfDataHolder>();
    const std::string id = unit->UniqueID;
    ASSERT_TRUE(eng::IsGuid(id));
    EXPECT_TRUE(Listed(id)) << "saved the moment it is placed";
    h.Frames(13);
    EXPECT_EQ(SaveStore::Load<std::vector<std::string>>("shelfData"), SaveGameData::shelfData);
    EXPECT_EQ(SaveStore::LoadOr<std::string>(id + "myType", ""), kKinds[k]);
    EXPECT_EQ(SaveStore::LoadOr<glm::vec3>(id + "pos", {}), unit->gameObject()->position());
    placed.push_back({id, unit->gameObject()->position()});
  }

  ASSERT_TRUE(h.Reload());
  auto units = eng::E().FindObjectsOfType<ShelfDataHolder>();
  ASSERT_EQ(units.size(), 4u);
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(units[i]->UniqueID, placed[i].id);
    EXPECT_FALSE(units[i]->instiatedItem);
    EXPECT_NE(units[i]->gameObject()->position(), placed[i].pos) << "at a spawn point until 0.2 s";
  }
  h.Wait(0.25f);
  for (size_t i = 0; i < 4; ++i) EXPECT_LT(glm::length(units[i]->gameObject()->position() - placed[i].pos), 1e-4f);
  EXPECT_EQ(SaveGameData::shelfData.size(), 4u) << "a restored unit does not register again";
}

// A new unit has saved its pose when placed, so a move may start at once and the save keeps the
// placed pose, not the parking place. A loaded unit refuses a move until it stands at its saved
// pose: the parking place would be saved, and the next run would restore it out of reach.
TEST(ShelfUnit, AMoveBeforeTheUnitHasSavedItsPoseIsRefused) {
  Harness h(ReturningPlayer());
  ASSERT_TRUE(h.Start()) << h.error;
  eng::E().Find("DebugPanel", true)->GetComponent<DebugSpawner>()->PlaceShelfUnit(kSingle);
  auto* unit = Spawner().theObj->GetComponent<ShelfDataHolder>();
  const glm::vec3 at = unit->gameObject()->position();
  EXPECT_TRUE(unit->Spawned());
  h.Frames(2);
  unit->MoveShelf();
  EXPECT_TRUE(Hub().buildingPlaceMode);
  EXPECT_EQ(unit->gameObject()->position(), SpawnBox::kParkedPosition);

  HarnessOptions o = ReturningPlayer();  // the next run of the program, on the same save
  o.saveDir = h.saveDir();
  Harness second(o);
  ASSERT_TRUE(second.Start()) << second.error;
  auto* restored = eng::E().FindObjectOfType<ShelfDataHolder>();
  ASSERT_TRUE(restored);
  EXPECT_FALSE(restored->Spawned());
  restored->MoveShelf();
  EXPECT_FALSE(Hub().buildingPlaceMode);
  second.Wait(0.25f);
  EXPECT_TRUE(restored->Spawned());
  EXPECT_LT(glm::length(restored->gameObject()->position() - at), 1e-4f);
}

TEST(ShelfUnit, AMoveParksTheUnitAndItsPlaceIsSavedWithItsGoods) {
  Harness h(ReturningPlayer());
  ASSERT_TRUE(h.Start()) << h.error;
  ShelfDataHolder* unit = Place(h, kSingle);
  Stocked(h, Bar(unit, 0), "Cookies", 2);
  ShopVariable::ShopGlobal->Open = true;
  h.State();
  unit->MoveShelf();
  EXPECT_EQ(h.State()["toasts"], nlohmann::json::array({"CLOSE SHOP TO MOVE SHELF!"}));
  EXPECT_FALSE(Hub().buildingPlaceMode);
  ShopVariable::ShopGlobal->Open = false;
  // Through the look-ray, as a player: aim at the unit with empty hands and press Move.
  ASSERT_TRUE(h.AimAt(unit->gameObject()->TransformPoint({0.0f, 1.45f, 0.1f})));
  h.Frames(2);
  ASSERT_TRUE(h.Press("MoveButton")) << h.error;
  EXPECT_TRUE(Hub().rearrangeItem);
  EXPECT_EQ(unit->gameObject()->position(), SpawnBox::kParkedPosition);
  unit->MoveShelf();  // a second move while one runs is ignored
  // The debug panel ends the move in front of the player, who has turned round.
  h.Teleport({3.0f, 0.0f, 0.0f});
  h.Frames(1);
  eng::E().Find("DebugPanel", true)->GetComponent<DebugSpawner>()->PlaceShelfUnit(kSingle);
  EXPECT_FALSE(Hub().buildingPlaceMode);
  const glm::vec3 now = unit->gameObject()->position();
  EXPECT_NE(now, SpawnBox::kParkedPosition);
  EXPECT_EQ(SaveStore::LoadOr<glm::vec3>(unit->UniqueID + "pos", {}), now);
  EXPECT_EQ(SaveGameData::shelfData.size(), 1u);
  EXPECT_EQ(Occupied(Bar(unit, 0)), 2) << "the goods travel with it";
  EXPECT_EQ(Choosable().size(), 2u);
}

// A move killed at any commit of its placement: the next run finds the unit where it stood,
// turned as it stood, or where it went, turned as it went; never the new place with the old turn.
TEST(ShelfUnit, AMoveKilledAtAnyCommitSavesThePlaceWithItsTurn) {
  std::set<std::vector<float>> poses;
  PlayKilledAtEachCommit(
      "move", {},
      [](Harness& h) {
        ShelfDataHolder* unit = Place(h, kSingle);
        if (!unit) return false;
        StartCountingCommits();
        unit->MoveShelf();
        // The player turns to face +x: the unit is set down there, facing him.
        h.Teleport({2.0f, 0.0f, 0.0f});
        if (!h.AimAt({6.0f, 1.6f, 0.0f})) return false;
        h.Frames(1);
        eng::E().Find("DebugPanel", true)->GetComponent<DebugSpawner>()->PlaceShelfUnit(kSingle);
        h.Frames(2);
        return true;
      },
      [&](int) {
        const auto ids = SaveStore::LoadOr<std::vector<std::string>>("shelfData", {});
        ASSERT_EQ(ids.size(), 1u);
        const glm::vec3 p = SaveStore::LoadOr<glm::vec3>(ids[0] + "pos", glm::vec3(NAN));
        const glm::quat r = SaveStore::LoadOr<glm::quat>(ids[0] + "rot", glm::quat(NAN, NAN, NAN, NAN));
        poses.insert({std::round(p.x * 100), std::round(p.z * 100), std::round(r.w * 100), std::round(r.y * 100)});
      });
  EXPECT_EQ(poses.size(), 2u) << "the place before and after the move, each with its own turn";
}

TEST(ShelfUnit, RestoreBringsBackItemsPricesAndTags) {
  HarnessOptions o = ReturningPlayer();
  Harness h(o);
  ASSERT_TRUE(h.Start()) << h.error;
  ShelfDataHolder* unit = Place(h, kShelving);
  const std::string id = unit->UniqueID;
  Carry(h, "Cookies", 5);
  ASSERT_TRUE(PressFill(h, Bar(unit, 0)));
  SettleFill(h);
  Slot(Bar(unit, 0), 1).CurrentPrice = 3.25f;
  Slot(Bar(unit, 0), 1).SaveCurrentPrice();
  const std::string slot4 = id + Slot(Bar(unit, 0), 4).gameObject()->name;
  SaveStore::DeleteKey(slot4 + "_currentPrice", "shelfSlot.es3");
  // A slot whose saved item the catalogue does not know, and a slot listed twice.
  const std::string odd = id + Slot(Bar(unit, 1), 0).gameObject()->name;
  SaveStore::Save(odd, std::string("Moon Cheese"), "shelfSlot.es3");
  eng::E().FindTemplate("Shelving - Prefab")->GetComponent<ShelfDataHolder>()->slots.push_back(
      eng::E().FindTemplate("Shelving - Prefab")->GetComponent<ShelfDataHolder>()->slots.front());

  ASSERT_TRUE(h.Reload());
  h.Wait(0.25f);
  unit = eng::E().FindObjectOfType<ShelfDataHolder>();
  ASSERT_TRUE(unit);
  ShelfData& bar = Bar(unit, 0);
  EXPECT_EQ(Occupied(bar), 5);
  EXPECT_EQ(bar.currentItemHeld, "Cookies");
  const std::vector<float> prices{2.2f, 3.25f, 2.2f, 2.2f, 2.2f};
  for (size_t i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    SlotData& s = Slot(bar, i);
    EXPECT_EQ(s.CurrentPrice, prices[i]);
    ASSERT_EQ(s.ClassList.size(), 1u);
    EXPECT_EQ(s.ClassList[0].ItemID, "Cookies");
    EXPECT_EQ(s.ClassList[0].CurrentPrice, prices[i]);
    ASSERT_TRUE(s.myValue);
    EXPECT_EQ(s.myValue->parent(), s.gameObject()->self());
    EXPECT_EQ(s.myValue->localScale, glm::vec3(1.0f));
  }
  EXPECT_EQ(Slot(bar, 0).gameObject()->childCount(), 1u) << "the slot listed twice is restored once";
  Slot(bar, 2).ClassList[0].ItemID = "";
  EXPECT_EQ(Slot(bar, 3).ClassList[0].ItemID, "Cookies") << "each slot has a record of its own";
  std::vector<SlotData*> expected;
  for (size_t i = 0; i < 5; ++i) expected.push_back(&Slot(bar, i));
  EXPECT_EQ(Choosable(), expected);
  EXPECT_EQ(LogCount(h, "PRICE FOUND"), 4u);
  EXPECT_EQ(LogCount(h, "NO PRICE"), 1u);
  EXPECT_FALSE(Slot(Bar(unit, 1), 0).Occupied);
  EXPECT_TRUE(SaveStore::KeyExists(odd, "shelfSlot.es3")) << "an unknown item's slot keeps its keys";
  EXPECT_TRUE(ErrorsContain(h, "Moon Cheese"));
  const std::string tag = bar.itemPriceChange->gameObject()->parent()->GetComponent<PriceSet>()->priceText->text;
  EXPECT_EQ(tag, "2.2$") << "the tag shows the last slot restored under it";
}

// Either the bars or the unit's own collider can be aimed at, following the player's hands.
TEST(ShelfUnit, CollidersFollowTheHands) {
  Harness h(ReturningPlayer());
  ASSERT_TRUE(h.Start()) << h.error;
  ShelfDataHolder* unit = Place(h, kSingle);
  auto* own = unit->gameObject()->GetComponent<eng::BoxCollider>();
  auto* barCollider = Bar(unit, 0).gameObject()->GetComponent<eng::BoxCollider>();
  auto state = [&] { return std::make_pair(barCollider->enabled(), own->enabled()); };
  EXPECT_EQ(state(), std::make_pair(false, true));
  BoxDataHolder* box = Carry(h, "Cookies", 1);
  EXPECT_EQ(state(), std::make_pair(true, false)) << "picked up";
  ASSERT_TRUE(h.Press("EraserButton"));
  ASSERT_TRUE(h.Press("EmptyHand"));
  EXPECT_EQ(state(), std::make_pair(true, false)) << "the hand emptied while carrying";
  box->DropObjectStart();
  h.Wait(1.5f);
  EXPECT_EQ(state(), std::make_pair(false, true)) << "dropped";
  ASSERT_TRUE(h.Press("EraserButton"));
  EXPECT_EQ(state(), std::make_pair(true, false)) << "the eraser";
  ASSERT_TRUE(h.Press("EmptyHand"));
  EXPECT_EQ(state(), std::make_pair(false, true)) << "put away";
}

// The switch can come between a unit's creation and its first frame.
TEST(ShelfUnit, TheColliderSwitchWorksBeforeTheFirstFrame) {
  Harness h(ReturningPlayer());
  ASSERT_TRUE(h.Start()) << h.error;
  eng::GameObject* t = eng::E().FindTemplate("Fridge");
  eng::GameObject* unit = eng::E().Instantiate(t, {2.0f, 0.0f, -3.0f}, glm::quat(1, 0, 0, 0));
  GlobalVariables::ActivateColliders();
  EXPECT_FALSE(unit->GetComponent<eng::BoxCollider>()->enabled());
  EXPECT_TRUE(unit->GetComponent<Activator>()->shelfColliders.front()->enabled());
}

// The debug panel's unit buttons, pressed as a player: each unit stands 1.8 m ahead, facing him.
TEST(ShelfUnit, DebugButtonsPlaceEachKindInFrontOfThePlayer) {
  Harness h(ReturningPlayer());
  ASSERT_TRUE(h.Start()) << h.error;
  ASSERT_TRUE(h.Press("DebugToggle"));
  const char* const buttons[] = {"DebugShelfSingle", "DebugShelving", "DebugFridge", "DebugFreezer"};
  for (int k = 0; k < 4; ++k) {
    SCOPED_TRACE(buttons[k]);
    h.Teleport({float(k) * 3.0f - 4.5f, 0.0f, 3.0f});
    h.Frames(1);
    eng::GameObject* player = h.Player();
    ASSERT_TRUE(h.Press(buttons[k])) << h.error;
    auto* unit = Spawner().theObj->GetComponent<ShelfDataHolder>();
    ASSERT_TRUE(unit);
    EXPECT_EQ(unit->myType->name, kKinds[k]);
    const glm::vec3 ahead = player->position() + player->forward() * DebugSpawner::kPlaceAhead;
    EXPECT_LT(glm::length(unit->gameObject()->position() - ahead), 1e-3f);
    EXPECT_GT(glm::dot(unit->gameObject()->forward(), -player->forward()), 0.999f) << "its front faces the player";
    EXPECT_FALSE(Hub().buildingPlaceMode);
  }
  EXPECT_EQ(LabelText("DebugResult"), "Placed Freezer");
  Spawner().SpawnGhost(eng::E().CreateTemplate("SomeGhost"));  // a placement runs
  ASSERT_TRUE(h.Press("DebugFridge"));
  EXPECT_EQ(LabelText("DebugResult"), "A placement is running; place it first");
  h.Wait(0.25f);
  EXPECT_EQ(SaveGameData::shelfData.size(), 4u);
}
