// The load recreates saved boxes and fixtures from their templates, in list order, each marked as
// an old object with its saved id. A stand-in saved-object component plays the part of the real
// box and fixture components.
#include <gtest/gtest.h>

#include "content/ShopScene.h"
#include "shop_state/SaveGameData.h"
#include "ShopTestSupport.h"

using eng::SaveStore;
using Ids = std::vector<std::string>;

namespace {

// Takes part in the load through its method table and records what the load did to it. The load
// cannot name this class, which is local to this file, so LoadAsSaved has to be reachable through
// Methods().
class SavedThing : public eng::Behaviour<SavedThing> {
 public:
  std::string UniqueID;
  // Starts as true, so an object the load created without calling LoadAsSaved is caught by the
  // check on this flag.
  bool instiatedItem = true;
  // Shared by all instances and never emptied by the class itself, so a test that compares it
  // clears it before the start.
  static inline std::vector<std::pair<std::string, std::string>> created;  // template name, id at creation
  void LoadAsSaved(std::string id) {
    UniqueID = std::move(id);
    instiatedItem = false;
  }
  // Records the id as it stands at this moment. The test expects real ids here, so LoadAsSaved
  // must run before Awake; the other order would record empty ones. Templates carry this component
  // too, but must not wake, or they would add entries of their own.
  void Awake() override { created.push_back({gameObject()->name, UniqueID}); }
  const eng::MethodTable* Methods() const override {
    // Built once and shared by all instances; being static, it outlives the call that returns its
    // address.
    static const eng::MethodTable t{ENG_METHOD_ARG(SavedThing, LoadAsSaved, std::string)};
    return &t;
  }
};

// The list an id is saved in decides how its type becomes a template name: "Fridge" in bigBoxData
// gives "FurnitureBox Fridge", while a type in shelfData, such as "Shelving - Prefab", is the
// template name itself. Ids in prefabData need no type and give "StockBox".
const char* const kTemplates[] = {"StockBox",
                                  "FurnitureBox Shelf-Single",
                                  "FurnitureBox Fridge",
                                  "FurnitureBox Freezer",
                                  "FurnitureBox SideCashier",
                                  "FurnitureBox VendingMachine04",
                                  "Shelf - Single",
                                  "Shelving - Prefab",
                                  "Fridge",
                                  "Freezer",
                                  "SideCashier",
                                  "VendingMachine04"};

// The shop with stand-in templates; the stock box's template is turned a quarter round.
void RegisterShopWithTemplates(bool spawnPoints) {
  // The builder runs later, when the scene starts, so spawnPoints is captured by value; a
  // reference would dangle by then.
  eng::Engine::RegisterScene("ShopWithTemplates", [spawnPoints] {
    for (const char* name : kTemplates)
      if (!eng::E().FindTemplate(name)) {
        eng::GameObject* t = eng::E().CreateTemplate(name);
        t->AddComponent<SavedThing>();
        // A spot outside the delivery area, so an object left at its template's pose cannot be
        // mistaken for one that was put there.
        t->SetLocalPosition({7.0f, 0.5f, 7.0f});
        if (std::string(name) == "StockBox") t->SetEulerAngles({0.0f, 90.0f, 0.0f});
      }
    content::BuildMainShopScene();
    if (!spawnPoints) {
      SaveGameData* d = eng::E().FindObjectOfType<SaveGameData>(true);
      // Both lists are emptied while the scene is being built, ahead of the load at the first
      // frame: bigBoxSlots serves furniture boxes, slots serves fixtures.
      d->slots.clear();
      d->bigBoxSlots.clear();
    }
  });
}

// Pads n to eight digits, so Id(1) is "00000001-0000-4000-8000-000000000000": 36 characters, which
// fit the buffer with the final zero.
std::string Id(int n) {
  char buf[40];
  std::snprintf(buf, sizeof buf, "%08d-0000-4000-8000-000000000000", n);
  return buf;
}

// On the floor left of the entrance, where boxes without a place of their own are put.
bool InDeliveryArea(const glm::vec3& p) { return p.x > -5.9f && p.x < -1.2f && p.z > 2.3f && p.z < 4.9f; }

// Accepts a match with any point, since the tests do not fix which spawn point an object gets. An
// empty list gives false.
bool AtOneOf(const glm::vec3& p, const std::vector<eng::ObjRef>& points) {
  for (const auto& r : points)
    if (glm::length(r->position() - p) < 1e-4f) return true;
  return false;
}

}  // namespace

// Two furniture boxes share the type Fridge, so only their ids and order tell them apart. Id(5) is
// left without a "pos" key on purpose, to take the path of a stock box with no saved place.
TEST(Restore, BoxesAndFixturesComeBackInListOrderMarkedOld) {
  Harness h;
  WriteSave(h.saveDir(), [] {
    SaveStore::Save("Tutorial", false);
    SaveStore::Save("bigBoxData", Ids{Id(1), Id(2), Id(3)});
    SaveStore::Save(Id(1) + "myType", std::string("Fridge"));
    SaveStore::Save(Id(2) + "myType", std::string("Fridge"));
    SaveStore::Save(Id(3) + "myType", std::string("VendingMachine04"));
    SaveStore::Save("prefabData", Ids{Id(4), Id(5)});
    SaveStore::Save(Id(4) + "pos", glm::vec3(-2.5f, 0.4f, 1.25f));
    SaveStore::Save("shelfData", Ids{Id(6)});
    SaveStore::Save(Id(6) + "myType", std::string("Shelving - Prefab"));
  });
  RegisterShopWithTemplates(true);
  SavedThing::created.clear();
  ASSERT_TRUE(h.Start("ShopWithTemplates")) << h.error;
  EXPECT_TRUE(h.Errors().empty()) << h.Errors().front();

  using P = std::pair<std::string, std::string>;
  // The whole sequence is compared: furniture boxes first, then stock boxes, then fixtures, each
  // group in the order of its saved list.
  EXPECT_EQ(SavedThing::created, (std::vector<P>{{"FurnitureBox Fridge", Id(1)},
                                                 {"FurnitureBox Fridge", Id(2)},
                                                 {"FurnitureBox VendingMachine04", Id(3)},
                                                 {"StockBox", Id(4)},
                                                 {"StockBox", Id(5)},
                                                 {"Shelving - Prefab", Id(6)}}));
  SaveGameData* d = SaveGameData::SaveGameGlobal.get();
  std::map<std::string, eng::GameObject*> byId;
  for (SavedThing* t : eng::E().FindObjectsOfType<SavedThing>()) {
    EXPECT_FALSE(t->instiatedItem) << t->UniqueID;
    byId[t->UniqueID] = t->gameObject();
  }
  // A repeated id would collapse in the map, so six entries also prove the ids distinct. The
  // assert protects the lookups below, where operator[] would answer a missing id with a null
  // pointer.
  ASSERT_EQ(byId.size(), 6u);
  for (int n : {1, 2, 3}) {
    eng::GameObject* box = byId[Id(n)];
    EXPECT_TRUE(AtOneOf(box->position(), d->bigBoxSlots)) << n;
    EXPECT_TRUE(box->parent()) << "a furniture box stands under its spawn point";
  }
  EXPECT_EQ(byId[Id(4)]->position(), glm::vec3(-2.5f, 0.4f, 1.25f));
  // The template's quarter turn makes this check meaningful: an unturned template could not be
  // told from a lost rotation.
  EXPECT_NEAR(byId[Id(4)]->eulerAngles().y, 90.0f, 1e-3f) << "the template's rotation";
  EXPECT_FALSE(byId[Id(4)]->parent());
  EXPECT_TRUE(InDeliveryArea(byId[Id(5)]->position())) << "no saved position: the delivery area";
  EXPECT_TRUE(AtOneOf(byId[Id(6)]->position(), d->slots)) << "a fixture starts at a box spawn point";
  EXPECT_TRUE(h.log().Contains(Id(6) + "myType = Shelving - Prefab", eng::LogLevel::Info));
  // The lists are as saved: restoring objects do not add themselves again.
  EXPECT_EQ(SaveGameData::bigBoxData, (Ids{Id(1), Id(2), Id(3)}));
  EXPECT_EQ(SaveGameData::prefabData, (Ids{Id(4), Id(5)}));
  EXPECT_EQ(SaveGameData::shelfData, (Ids{Id(6)}));
}

// Furniture boxes and fixtures depend on spawn points, each kind with its own error when there are
// none; the stock box does not. The saved balance of 5 is the witness that these errors do not end
// the load.
TEST(Restore, NoSpawnPointsMeansTheTemplatesPoseAndAnError) {
  Harness h;
  WriteSave(h.saveDir(), [] {
    SaveStore::Save("Tutorial", false);
    SaveStore::Save("Balance", 5.0f);
    SaveStore::Save("bigBoxData", Ids{Id(1)});
    SaveStore::Save(Id(1) + "myType", std::string("Freezer"));
    SaveStore::Save("prefabData", Ids{Id(2)});
    SaveStore::Save("shelfData", Ids{Id(3)});
    SaveStore::Save(Id(3) + "myType", std::string("SideCashier"));
  });
  RegisterShopWithTemplates(false);
  ASSERT_TRUE(h.Start("ShopWithTemplates")) << h.error;
  size_t found = 0;
  for (SavedThing* t : eng::E().FindObjectsOfType<SavedThing>()) {
    if (t->UniqueID == Id(2)) {  // a stock box needs no spawn point: it goes to the delivery area
      EXPECT_TRUE(InDeliveryArea(t->gameObject()->position()));
    } else {
      EXPECT_EQ(t->gameObject()->position(), glm::vec3(7.0f, 0.5f, 7.0f)) << t->UniqueID;
    }
    ++found;
  }
  // Without this count the loop would pass on an empty scene, having checked nothing.
  EXPECT_EQ(found, 3u);
  EXPECT_TRUE(ErrorsContain(h, "no furniture-box spawn point"));
  EXPECT_TRUE(ErrorsContain(h, "no box spawn point"));
  EXPECT_EQ(SaveGameData::Balance, 5.0f) << "the rest of the load still runs";
}
