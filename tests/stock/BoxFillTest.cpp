// A new box fills its first `secretAmount` slots 0.1 s after its first frame, saves one slot key
// each and registers itself; a restored box reads its saved slots back and takes nothing from
// the template's last delivery.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "StockTestSupport.h"
#include "shop_state/SaveGameData.h"
#include "stock/SlotListener.h"

using eng::SaveStore;

namespace {

const glm::vec3 kFloorSpot{0.0f, 0.3f, 0.0f};

bool Listed(const std::string& id) {
  const auto& l = SaveGameData::prefabData;
  return std::find(l.begin(), l.end(), id) != l.end();
}

}  // namespace

TEST(BoxFill, TemplateHasTwelveSlotsEachWithLiftPointFirst) {
  Harness h;
  ASSERT_TRUE(h.Start()) << h.error;
  auto* t = StockTemplate()->GetComponent<BoxDataHolder>();
  ASSERT_GE(t->Slots.size(), 12u);
  std::vector<std::string> names;
  for (const eng::ObjRef& r : t->Slots) {
    ASSERT_TRUE(r);
    EXPECT_EQ(r->parent(), StockTemplate()->self()) << r->name << " is not a direct child of the box";
    EXPECT_NE(r->GetComponent<SlotListener>(), nullptr) << r->name;
    EXPECT_EQ(r->childCount(), 1u) << r->name << ": only its lift point before the fill";
    names.push_back(r->name);
  }
  std::sort(names.begin(), names.end());
  EXPECT_EQ(std::adjacent_find(names.begin(), names.end()), names.end()) << "slot names complete keys: distinct";
  EXPECT_EQ(StockTemplate()->layer, 6);
}

// Units delivered -> slots filled; the box never holds more than it has slots.
TEST(BoxFill, NewBoxFillsTheFirstSlotsAndSavesThem) {
  struct Case {
    int amount;
    int filled;
  };
  for (const Case c : {Case{0, 0}, Case{1, 1}, Case{5, 5}, Case{12, 12}, Case{15, 12}}) {
    SCOPED_TRACE(c.amount);
    Harness h;
    ASSERT_TRUE(h.Start()) << h.error;
    BoxDataHolder* box = DeliverBox("Cola", c.amount, kFloorSpot);
    const std::string id = box->UniqueID;
    h.Frames(2);
    EXPECT_EQ(OccupiedSlots(*box), 0) << "nothing before 0.1 s";
    h.Wait(0.15f);
    EXPECT_EQ(OccupiedSlots(*box), c.filled);
    EXPECT_EQ(box->alreadySpawn, c.filled);
    EXPECT_EQ(SlotKeys(id).size(), size_t(c.filled));
    for (size_t i = 0; i < box->Slots.size(); ++i) {
      eng::GameObject* slot = box->Slots[i].get();
      auto* l = slot->GetComponent<SlotListener>();
      const bool filled = int(i) < c.filled;
      EXPECT_EQ(l->Occupied, filled) << slot->name;
      EXPECT_EQ(slot->childCount(), filled ? 2u : 1u) << slot->name;
      if (!filled) continue;
      ASSERT_EQ(l->ClassList.size(), 1u);
      EXPECT_EQ(l->ClassList[0].ItemID, "Cola");
      // A can fits its cell as it is and stands with its top just under the box's open top.
      eng::GameObject* model = slot->GetChild(1);
      EXPECT_EQ(model->localScale, glm::vec3(1.0f));
      const glm::vec4 inBox = glm::inverse(box->gameObject()->WorldMatrix()) * glm::vec4(model->position(), 1.0f);
      EXPECT_NEAR(inBox.y + 0.12f, box->goodsTop, 1e-3f) << "the can (12 cm, standing on its origin) tops out there";
      EXPECT_EQ(SaveStore::Load<std::string>(id + slot->name, std::string(), "slotData.es3"), "Cola");
    }
    EXPECT_TRUE(Listed(id)) << "a box of 0 units is still registered";
    EXPECT_EQ(SaveStore::LoadOr<std::vector<std::string>>("prefabData", {}), SaveGameData::prefabData);
    EXPECT_TRUE(h.Errors().empty()) << h.Errors().front();
  }
}

TEST(BoxFill, ItemNotInTheCatalogueGivesAnEmptyRegisteredBox) {
  Harness h;
  ASSERT_TRUE(h.Start()) << h.error;
  BoxDataHolder* box = DeliverBox("No Such Item", 6, kFloorSpot);
  h.Wait(0.2f);
  EXPECT_EQ(OccupiedSlots(*box), 0);
  for (const eng::ObjRef& r : box->Slots) EXPECT_TRUE(r->GetComponent<SlotListener>()->ClassList.empty());
  EXPECT_TRUE(SlotKeys(box->UniqueID).empty());
  EXPECT_TRUE(Listed(box->UniqueID));
  EXPECT_TRUE(SaveStore::KeyExists("prefabData"));
  ASSERT_EQ(h.Errors().size(), 1u);
  EXPECT_NE(h.Errors()[0].find("No Such Item"), std::string::npos);
}

TEST(BoxRestore, SavedSlotsAndPositionComeBack) {
  Harness h;
  ASSERT_TRUE(h.Start()) << h.error;
  BoxDataHolder* box = DeliverBox("Milk", 4, kFloorSpot);
  const std::string id = box->UniqueID;
  h.Wait(0.2f);
  const glm::vec3 landed{-2.0f, 0.175f, -1.5f};
  SaveStore::Save(id + "pos", landed);
  // One unit left for a shelf: its key goes, its record stays.
  SlotListener* first = box->Slots[0]->GetComponent<SlotListener>();
  first->Occupied = false;
  first->SaveMyValue();
  EXPECT_EQ(SlotKeys(id).size(), 3u);

  ASSERT_TRUE(h.Reload()) << h.error;
  h.Wait(0.2f);
  BoxDataHolder* back = FindBox(id);
  ASSERT_NE(back, nullptr);
  EXPECT_FALSE(back->instiatedItem);
  EXPECT_LT(glm::length(back->gameObject()->position() - landed), 0.01f) << "settles on the floor where it lay";
  EXPECT_EQ(back->secretItemId, "Milk");
  EXPECT_EQ(OccupiedSlots(*back), 3);
  EXPECT_FALSE(back->Slots[0]->GetComponent<SlotListener>()->Occupied) << "the emptied slot stays empty";
  EXPECT_EQ(SaveGameData::prefabData, (std::vector<std::string>{id})) << "a restored box does not register again";
  EXPECT_TRUE(h.Errors().empty()) << h.Errors().front();
}

// A saved place is kept when a box may lie there and no box restored before it does; otherwise,
// as without one, the box starts on a free spot of the delivery area.
TEST(BoxRestore, EachBoxStartsWhereItLayOrOnAFreeSpot) {
  struct Case {
    const char* what;
    std::optional<glm::vec3> saved;
    bool keepsItsPlace;
  };
  const glm::vec3 lay{-2.0f, 0.175f, -1.5f};
  const Case cases[] = {
      {"lay on the floor", lay, true},
      {"lay inside the first box", lay + glm::vec3(0.1f, 0.0f, 0.0f), false},
      {"lay on top of the first box, sunk in a little", lay + glm::vec3(0.0f, 0.347f, 0.0f), true},
      {"never landed", std::nullopt, false},
      {"under the floor", glm::vec3(0.0f, -3.0f, 0.0f), false},
      {"off the ground", glm::vec3(40.0f, 0.175f, 0.0f), false},
  };
  Harness h;
  ASSERT_TRUE(h.Start()) << h.error;
  std::vector<std::string> ids;
  for (const Case& c : cases) {
    ids.push_back(DeliverBox("Cola", 2, kFloorSpot)->UniqueID);
    if (c.saved) SaveStore::Save(ids.back() + "pos", *c.saved);
  }
  ASSERT_TRUE(h.Start()) << h.error;  // the next run of the program
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].what);
    BoxDataHolder* back = FindBox(ids[i]);
    ASSERT_NE(back, nullptr);
    const glm::vec3 p = back->gameObject()->position();
    if (cases[i].keepsItsPlace)
      EXPECT_EQ(p, *cases[i].saved);
    else
      EXPECT_TRUE(InDeliveryArea(p)) << p.x << " " << p.y << " " << p.z;
  }
  EXPECT_EQ(OverlappingPair(), "") << "none inside another at the first physics step";
}

// A box emptied onto shelves comes back empty, and does not show the item of a later delivery.
TEST(BoxRestore, BoxWithNoSavedSlotsRestoresEmptyWithNoItem) {
  Harness h;
  ASSERT_TRUE(h.Start()) << h.error;
  BoxDataHolder* box = DeliverBox("Cheese", 2, kFloorSpot);
  const std::string emptied = box->UniqueID;
  h.Wait(0.2f);
  for (const eng::ObjRef& r : box->Slots) r->GetComponent<SlotListener>()->SaveMyValue();
  ASSERT_TRUE(SlotKeys(emptied).empty());
  ASSERT_TRUE(h.Reload()) << h.error;
  DeliverBox("Cola", 3, kFloorSpot);  // leaves "Cola" on the template
  h.Wait(0.2f);
  ASSERT_TRUE(h.Reload()) << h.error;
  h.Wait(0.2f);
  BoxDataHolder* back = FindBox(emptied);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(OccupiedSlots(*back), 0);
  EXPECT_EQ(back->secretItemId, "");
  EXPECT_EQ(SaveGameData::prefabData.size(), 2u);
}
