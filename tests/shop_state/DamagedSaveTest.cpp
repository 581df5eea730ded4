// Save files are outside input: damaged entries are logged and skipped, and the rest of the shop
// still loads.
#include <fstream>
#include <limits>

#include <gtest/gtest.h>

#include "shop_state/SaveGameData.h"
#include "ShopTestSupport.h"

using eng::SaveStore;
using Ids = std::vector<std::string>;

namespace {
// Every damaged save also holds a balance and an upgrade, which must still load.
void SaveTheRest() {
  // The tests read these back as a balance of 77, the label "77.00$" and a hidden removeWall, so a
  // load that stopped at the damaged entry would fail them.
  SaveStore::Save("Tutorial", false);
  SaveStore::Save("Balance", 77.0f);
  SaveStore::Save("ShopExpanded", true);
}
}  // namespace

TEST(DamagedSave, EmptyAndRepeatedIdsAreSkippedAndTheListCleaned) {
  struct Case {
    const char* key;
    Ids saved;
    Ids loaded;
    const char* error;
  };
  const std::string a = "aaaaaaaa-0000-4000-8000-000000000001";
  const std::string b = "bbbbbbbb-0000-4000-8000-000000000002";
  // Each row damages a different list: an empty id between two good ones, the same id twice in a
  // row, and both faults together. The expected list keeps the first of each repeated id and the
  // original order.
  const Case cases[] = {
      {"shelfData", {a, "", b}, {a, b}, "entry 1 is empty"},
      {"bigBoxData", {a, a, b}, {a, b}, "twice"},
      {"prefabData", {"", a, a}, {a}, "empty"},
  };
  for (const Case& c : cases) {
    Harness h;
    WriteSave(h.saveDir(), [&] {
      SaveTheRest();
      SaveStore::Save(c.key, c.saved);
      // The surviving ids get a known type, so the damage to the list is the one thing wrong with
      // them.
      for (const std::string& id : c.loaded) SaveStore::Save(id + "myType", std::string("Fridge"));
    });
    ASSERT_TRUE(h.Start()) << h.error;
    const Ids& list = std::string(c.key) == "shelfData"    ? SaveGameData::shelfData
                      : std::string(c.key) == "bigBoxData" ? SaveGameData::bigBoxData
                                                           : SaveGameData::prefabData;
    EXPECT_EQ(list, c.loaded) << c.key;
    // The cleaned list must also be written back, or the next start would meet the same damage
    // again.
    EXPECT_EQ(SaveStore::Load<Ids>(c.key), c.loaded) << c.key << ": memory and store agree";
    EXPECT_TRUE(ErrorsContain(h, c.error)) << c.key;
    EXPECT_EQ(SaveGameData::Balance, 77.0f);
    EXPECT_FALSE(Shown("removeWall"));
    EXPECT_EQ(LabelText("balanceText"), "77.00$");
  }
}

TEST(DamagedSave, MissingOrUnknownTypeIsSkippedWithItsKeysKept) {
  struct Case {
    const char* list;
    // Tells a key that is absent from one that holds an empty string; the two are reported with
    // different errors.
    bool hasType;
    const char* type;
    const char* error;
  };
  const Case cases[] = {
      {"shelfData", false, "", "has no \"myType\""},
      {"shelfData", true, "Throne", "unknown type \"Throne\""},
      {"bigBoxData", false, "", "has no \"myType\""},
      {"bigBoxData", true, "", "unknown type \"\""},
  };
  const std::string id = "cccccccc-0000-4000-8000-000000000003";
  for (const Case& c : cases) {
    Harness h;
    WriteSave(h.saveDir(), [&] {
      SaveTheRest();
      SaveStore::Save(c.list, Ids{id});
      if (c.hasType) SaveStore::Save(id + "myType", std::string(c.type));
      // A key besides the type, there to show that skipping an entry does not delete what was
      // saved for it.
      SaveStore::Save(id + "pos", glm::vec3(1, 2, 3));
    });
    ASSERT_TRUE(h.Start()) << h.error;
    EXPECT_TRUE(ErrorsContain(h, c.error)) << c.list << " " << c.type;
    EXPECT_TRUE(SaveStore::KeyExists(id + "pos")) << "its keys are kept";
    // Unlike empty or repeated ids, an id whose type can't be resolved stays in the list, so its
    // data is not orphaned.
    EXPECT_EQ(SaveStore::Load<Ids>(c.list), Ids{id}) << "its id is kept";
    EXPECT_EQ(SaveGameData::Balance, 77.0f);
    EXPECT_FALSE(Shown("removeWall"));
  }
}

TEST(DamagedSave, UnknownKindsAreLoggedAndKept) {
  Harness h;
  const Ids fixtures = {"dddddddd-0000-4000-8000-000000000004"};
  WriteSave(h.saveDir(), [&] {
    SaveTheRest();
    SaveStore::Save("shelfData", fixtures);
    SaveStore::Save(fixtures[0] + "myType", std::string("Shelf - Corner"));  // no such template here
    // This id has no type key at all, yet it too must remain in its list after loading.
    SaveStore::Save("prefabData", Ids{"eeeeeeee-0000-4000-8000-000000000005"});
  });
  ASSERT_TRUE(h.Start()) << h.error;
  EXPECT_EQ(SaveGameData::shelfData, fixtures);
  EXPECT_EQ(SaveGameData::prefabData.size(), 1u);
  EXPECT_TRUE(h.log().Contains("has the unknown type", eng::LogLevel::Error));
  EXPECT_EQ(SaveGameData::Balance, 77.0f);
}

TEST(DamagedSave, CorruptDefaultFileIsKeptAsideAndANewShopStarts) {
  Harness h;
  std::filesystem::create_directories(h.saveDir());
  {
    // The inner scope closes the stream, so the text is on disk before Start reads the file.
    std::ofstream f(h.saveDir() / "SaveFile.es3", std::ios::binary);
    f << "this is not a save file, just text that came from somewhere else\n";
  }
  ASSERT_TRUE(h.Start()) << h.error;
  EXPECT_TRUE(Shown("giveName"));
  EXPECT_EQ(LabelText("balanceText"), "700.00$");  // a new save: the name panel pays the start credit
  EXPECT_FALSE(h.Errors().empty()) << "the store reports the damaged file";
  int kept = 0;
  // Other files may lie in the folder, so the set-aside copy is recognised by its content and not
  // by a name; each match adds one.
  for (const auto& entry : std::filesystem::directory_iterator(h.saveDir()))
    if (entry.path().filename() != "SaveFile.es3") {
      std::ifstream in(entry.path(), std::ios::binary);
      std::string text((std::istreambuf_iterator<char>(in)), {});
      kept += text.find("this is not a save file") != std::string::npos;
    }
  EXPECT_EQ(kept, 1) << "the damaged file is moved aside, not overwritten";
  EXPECT_TRUE(SaveStore::KeyExists("Tutorial")) << "a fresh store is started";
}

TEST(DamagedSave, WrongTypedShopValuesFallBack) {
  Harness h(ReturningPlayer());
  WriteSave(h.saveDir(), [] {
    SaveStore::Save("Tutorial", false);
    SaveStore::Save("Balance", std::string("lots"));
    // A float where a whole number is expected gives the default level 1; it is not cut down to 2.
    SaveStore::Save("StoreLevel", 2.5f);
    SaveStore::Save("prefabData", std::string("not a list"));
  });
  ASSERT_TRUE(h.Start()) << h.error;
  EXPECT_EQ(SaveGameData::Balance, 0.0f);
  EXPECT_EQ(SaveGameData::StoreLevel, 1);
  EXPECT_TRUE(SaveGameData::prefabData.empty());
  EXPECT_EQ(LabelText("balanceText"), "0.00$");

  // Both levels are below 1 and fall back to 1. With -3 the balance is NaN and becomes 0; with 0
  // the balance is a good 5, which must survive the bad level beside it.
  for (auto [level, nan] : {std::pair{-3, true}, std::pair{0, false}}) {
    WriteSave(h.saveDir(), [&] {
      SaveStore::Save("StoreLevel", level);
      SaveStore::Save("Balance", nan ? std::numeric_limits<float>::quiet_NaN() : 5.0f);
    });
    ASSERT_TRUE(h.Start()) << h.error;
    EXPECT_EQ(SaveGameData::StoreLevel, 1);
    EXPECT_TRUE(ErrorsContain(h, "below 1"));
    EXPECT_EQ(SaveGameData::Balance, nan ? 0.0f : 5.0f);
  }
}

// Keys are an id followed by a field name, so deletion goes by prefix. An empty id is a prefix of
// every key and would wipe the file, which is why it must be refused, with an error and a count of
// 0.
TEST(DeleteKeysOf, RefusesAnEmptyIdAndDeletesOnlyKeysStartingWithTheId) {
  Harness h;
  ASSERT_TRUE(h.Start());
  const std::string id = "ffffffff-0000-4000-8000-000000000006";
  SaveStore::Save(id + "myType", std::string("Fridge"));
  SaveStore::Save(id + "pos", glm::vec3(1));
  SaveStore::Save("x" + id + "pos", glm::vec3(2));  // contains the id, does not start with it
  SaveStore::Save(id + "Slot (1)", std::string("Milk"), SaveGameData::kShelfSlotFile);

  const size_t before = h.Keys().size();
  EXPECT_EQ(SaveGameData::DeleteKeysOf(""), 0u);
  EXPECT_EQ(SaveGameData::DeleteKeysOf("", SaveGameData::kShelfSlotFile), 0u);
  // The returned 0 alone would not prove that nothing was deleted, so the number of keys is
  // compared as well.
  EXPECT_EQ(h.Keys().size(), before);
  EXPECT_TRUE(ErrorsContain(h, "refused an empty id"));

  // The two are the id's "myType" and "pos". The key with "x" in front merely contains the id, and
  // the "Slot (1)" key lives in another file.
  EXPECT_EQ(SaveGameData::DeleteKeysOf(id), 2u);
  EXPECT_FALSE(SaveStore::KeyExists(id + "myType"));
  EXPECT_TRUE(SaveStore::KeyExists("x" + id + "pos"));
  EXPECT_TRUE(SaveStore::KeyExists("Tutorial"));
  EXPECT_TRUE(SaveStore::KeyExists(id + "Slot (1)", SaveGameData::kShelfSlotFile)) << "other files untouched";
  // The slot key is removed once its own file is named, which shows that it was there to be found.
  EXPECT_EQ(SaveGameData::DeleteKeysOf(id, SaveGameData::kShelfSlotFile), 1u);
}
