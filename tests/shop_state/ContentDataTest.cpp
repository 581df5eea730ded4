// The catalogue and tuning data files: the shipped ones load, and damaged ones are refused with
// a message that names the entry.
#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include <nlohmann/json.hpp>

#include "content/CatalogueFile.h"
#include "content/ContentData.h"
#include "content/TuningFile.h"
#include "customers/AnimateObject.h"
#include "engine/core/Engine.h"
#include "engine/render/MeshRenderer.h"

// Loads the real file and checks rules that hold across entries: names are unique, the tolerated
// price is not below the default one, tiers 1 to 5 all occur, and there are five furniture
// entries.
TEST(Catalogue, ShippedFileLoadsWithTheTypesTheGameKnows) {
  ASSERT_TRUE(content::LoadData()) << content::Data().errors.front();
  const DataCreator& d = content::Data().itemData;
  EXPECT_GE(d.itemDataList.size(), 20u);
  std::set<int> tiers;
  std::set<std::string> types;
  std::set<std::string> names;
  int furniture = 0;
  for (const ItemClassData& e : d.itemDataList) {
    tiers.insert(e.Tier);
    types.insert(e.ItemType);
    // insert reports false in second when the name is already in the set, so a duplicate fails
    // here with its name.
    EXPECT_TRUE(names.insert(e.ItemNameENG).second) << e.ItemNameENG;
    EXPECT_GE(e.TolerancePrice, e.DefaultItemPrice) << e.ItemNameENG;
    furniture += e.ItemType == "Furnitures";
  }
  EXPECT_EQ(tiers, (std::set<int>{1, 2, 3, 4, 5}));
  EXPECT_EQ(furniture, 5);
  for (const char* t : {"Beverages", "Fridge", "Furnitures"}) EXPECT_TRUE(types.count(t)) << t;
  EXPECT_GE(types.size(), 5u);
  EXPECT_EQ(d.Find("Cola")->DefaultItemPrice, 1.2f);
  EXPECT_EQ(d.Find("cola"), nullptr) << "ids are exact and case-sensitive";
  EXPECT_EQ(d.Find(""), nullptr);
}

// The engine is reset first, so EnsureTemplates has to fill a fresh one. Templates are then
// reached in two ways: through an entry's ModellItem and by model name in the engine.
TEST(Catalogue, ItemModelsAreTemplatesOfTheEngine) {
  eng::Engine::Reset();
  content::EnsureTemplates();
  const DataCreator& d = content::Data().itemData;
  const ItemClassData* milk = d.Find("Milk");
  ASSERT_TRUE(milk && milk->ModellItem);
  EXPECT_TRUE(milk->ModellItem->IsTemplate());
  EXPECT_EQ(milk->ModellItem->name, "Item Milk");
  // Every item stands on its origin, at its catalogue size, and can fly onto a shelf.
  for (const CatalogueEntry& c : content::Data().catalogue.entries) {
    // Furniture names a box template in place of its own size, so the shelf-item checks do not fit
    // it.
    if (c.data.ItemType == "Furnitures") continue;
    SCOPED_TRACE(c.data.ItemNameENG);
    eng::GameObject* m = eng::E().FindTemplate(c.model);
    ASSERT_TRUE(m);
    EXPECT_TRUE(m->GetComponent<AnimateObject>());
    const auto* body = m->GetComponent<eng::MeshRenderer>();
    ASSERT_TRUE(body);
    // The lowest point is the centre's height less half the size: a body 0.2 high needs its centre
    // at 0.1 or above. The small tolerance takes up float rounding.
    EXPECT_GE(body->offset.y - body->size.y * 0.5f, -1e-6f) << "nothing below the origin";
  }
}

// Each case becomes the items list of a small file, and the expected text may stand in any of the
// reported errors. That is needed because these lists also lack the furniture set, which is an
// error of its own.
TEST(Catalogue, DamagedEntriesAreNamed) {
  // Valid by itself: listed twice it brings out the name rule, listed once the furniture-set rule.
  const std::string good =
      R"({"name": "Tea", "description": "d", "type": "Beverages", "defaultPrice": 1, "tolerancePrice": 2,
          "tier": 1, "color": [1, 0, 0], "size": [0.1, 0.1, 0.1]})";
  struct Case {
    std::string items;
    std::string expect;
  };
  // Items count from 0 and the second of two equal names is blamed, hence item 1. A price written
  // as a string is refused, not converted, and an entry that is no object is named by its index
  // alone.
  const Case cases[] = {
      {good + "," + good, "item 1 (Tea): the name occurs twice"},
      {R"({"name": "Tea", "type": "Beverages", "defaultPrice": 1, "tolerancePrice": 2, "tier": 1, "color": [1,0,0], "size": [1,1,1]})",
       "item 0 (Tea): \"description\" is missing"},
      {R"({"name": "Tea", "description": "", "type": "Beverages", "defaultPrice": 3, "tolerancePrice": 2, "tier": 1, "color": [1,0,0], "size": [1,1,1]})",
       "\"tolerancePrice\" is below \"defaultPrice\""},
      {R"({"name": "Tea", "description": "", "type": "Beverages", "defaultPrice": 1, "tolerancePrice": 2, "tier": 0, "color": [1,0,0], "size": [1,1,1]})",
       "\"tier\" must be a whole number"},
      {R"({"name": "Tea", "description": "", "type": "Beverages", "defaultPrice": "1", "tolerancePrice": 2, "tier": 1, "color": [1,0,0], "size": [1,1,1]})",
       "\"defaultPrice\" must be a number"},
      {R"({"name": "Tea", "description": "", "type": "Beverages", "defaultPrice": 1, "tolerancePrice": 2, "tier": 1, "color": [1,0], "size": [1,1,1]})",
       "\"color\" must be a list of three numbers"},
      {R"({"name": "Tea", "description": "", "type": "Beverages", "defaultPrice": 1, "tolerancePrice": 2, "tier": 1, "color": [1,0,0], "size": [1,1,1], "shape": "sphere"})",
       "item 0 (Tea): \"shape\" must be one of box, can, bottle"},
      {R"({"name": "Sofa", "description": "", "type": "Furnitures", "defaultPrice": 1, "tolerancePrice": 2, "tier": 1, "model": "Sofa"})",
       "item 0 (Sofa): \"model\" must name one of the five furniture-box templates"},
      {good, "needs one \"Furnitures\" entry for each of the five"},
      {R"("just text")", "item 0: must be an object"},
  };
  for (const Case& c : cases) {
    CatalogueFile f = CatalogueFile::Parse("{\"items\": [" + c.items + "]}", "cat.json");
    bool found = false;
    for (const std::string& e : f.errors) found = found || e.find(c.expect) != std::string::npos;
    EXPECT_TRUE(found) << c.expect << "\n got: " << (f.errors.empty() ? "no error" : f.errors.front());
  }
  // Faults of the whole file are compared in full: they start with the file name and name no item.
  EXPECT_EQ(CatalogueFile::Parse("{", "cat.json").errors.front(), "cat.json: not valid JSON");
  EXPECT_EQ(CatalogueFile::Parse("[]", "cat.json").errors.front(), "cat.json: needs an \"items\" list");
  EXPECT_EQ(CatalogueFile::Read("/nonexistent/cat.json").errors.front(), "/nonexistent/cat.json: cannot be read");
}

TEST(Tuning, ShippedFileLoadsAndBadValuesAreNamed) {
  ASSERT_TRUE(content::LoadData());
  EXPECT_FLOAT_EQ(content::Data().tuning.player.eyeHeight, 1.65f);
  EXPECT_EQ(content::Data().tuning.toasts.maxVisible, 5);

  // eyeHeight is given, so the first complaint is about the toasts: a missing key is an error and
  // is not quietly filled from a default.
  TuningFile missing = TuningFile::Parse(R"({"player": {"eyeHeight": 1.7}})", "t.json");
  ASSERT_FALSE(missing.errors.empty());
  EXPECT_EQ(missing.errors.front(), "t.json: toasts.lifeSeconds is missing");
  // The shipped file with two values damaged.
  std::ifstream shipped(std::string(CS_DATA_DIR) + "/tuning.json");
  // Two values of the valid file are changed, so exactly two errors may come back, the player's
  // before the toasts'. 9 is out of range; 2.5 lies within 1 to 5 but is not whole.
  nlohmann::json doc = nlohmann::json::parse(shipped);
  doc["player"]["eyeHeight"] = 9;
  doc["toasts"]["maxVisible"] = 2.5;
  TuningFile bad = TuningFile::Parse(doc.dump(), "t.json");
  ASSERT_EQ(bad.errors.size(), 2u);
  EXPECT_NE(bad.errors[0].find("player.eyeHeight must lie between"), std::string::npos);
  EXPECT_NE(bad.errors[1].find("toasts.maxVisible must be a whole number"), std::string::npos);
}

// Numbers past 32 bits must not wrap into range, and texts that become ids and labels must be
// printable and of a sane length. An empty expectation means the entry loads.
TEST(Catalogue, WideNumbersAndUnfitTextsAreRefusedWithTheItemNamed) {
  // name and tier are pasted in as raw JSON, so the caller brings the quotes and escapes and can
  // write numbers wider than an int; more starts with its own comma.
  const auto item = [](const std::string& name, const std::string& tier, const std::string& more = {}) {
    return R"({"name": )" + name + R"(, "description": "d", "type": "Beverages", "defaultPrice": 1, )" +
           R"("tolerancePrice": 2, "tier": )" + tier + R"(, "color": [1, 0, 0], "size": [0.1, 0.1, 0.1])" + more + "}";
  };
  const std::string id64(64, 'x'), id65(65, 'x');
  struct Case {
    std::string entry;
    std::string expect;
  };
  // Cut to 32 bits, 4294967297 (2^32 + 1) and -4294967295 (-2^32 + 1) would both become 1, a valid
  // tier. Byte positions count from 0, so the line break after "Tea" is byte 3. A refused name is
  // left out of the message, which then says item 0 alone.
  const Case cases[] = {
      {item(R"("Tea")", "4294967297"), "item 0 (Tea): \"tier\" must be a whole number from 1 to 99"},
      {item(R"("Tea")", "-4294967295"), "item 0 (Tea): \"tier\" must be a whole number"},
      {item(R"("Tea")", "18446744073709551615"), "item 0 (Tea): \"tier\" must be a whole number"},
      {item(R"("Tea")", "99"), ""},
      {item(R"("Te\u0000a")", "1"), "item 0: \"name\" holds a control character at byte 2"},
      {item(R"("Tea\n")", "1"), "item 0: \"name\" holds a control character at byte 3"},
      {item(R"("Tea\u007f")", "1"), "item 0: \"name\" holds a control character"},
      {item("\"" + id65 + "\"", "1"), "item 0: \"name\" is longer than 64 bytes"},
      {item("\"" + id64 + "\"", "1"), ""},
      {item(R"("Caf\u00e9")", "1"), ""},  // UTF-8 letters are text, not control bytes
      {item(R"("Tea")", "1", R"(, "image": "te\ta")"), "item 0 (Tea): \"image\" holds a control character"},
      {item(R"("Tea")", "1", R"(, "image": ")" + id65 + "\""), "item 0 (Tea): \"image\" is longer than 64 bytes"},
  };
  for (const Case& c : cases) {
    CatalogueFile f = CatalogueFile::Parse("{\"items\": [" + c.entry + "]}", "cat.json");
    // Only the furniture-set check may remain for an entry that loads.
    std::string first;
    // Takes the earliest error that is not about the furniture set, which a list of one drink
    // cannot satisfy.
    for (const std::string& e : f.errors)
      if (e.find("Furnitures") == std::string::npos) first = first.empty() ? e : first;
    if (c.expect.empty()) {
      EXPECT_EQ(first, "") << c.entry;
    } else {
      EXPECT_NE(first.find(c.expect), std::string::npos) << c.expect << "\n got: " << first;
    }
  }
  const std::string base = R"("description": "d", "defaultPrice": 1, "tolerancePrice": 2, "tier": 1, "color": [1,0,0], "size": [1,1,1])";
  const Case others[] = {
      {R"({"name": "Tea", "type": "Bever\u0001ages", )" + base + "}", "item 0 (Tea): \"type\" holds a control character"},
      {R"({"name": "Tea", "type": ")" + id65 + "\", " + base + "}", "item 0 (Tea): \"type\" is longer than 64 bytes"},
      {R"({"name": "Tea", "type": "Beverages", "description": ")" + std::string(257, 'd') +
           R"(", "defaultPrice": 1, "tolerancePrice": 2, "tier": 1, "color": [1,0,0], "size": [1,1,1]})",
       "item 0 (Tea): \"description\" is longer than 256 bytes"},
      {R"({"name": "Tea", "type": "Beverages", "description": "two\rlines", "defaultPrice": 1, "tolerancePrice": 2,
          "tier": 1, "color": [1,0,0], "size": [1,1,1]})",
       "item 0 (Tea): \"description\" holds a control character"},
  };
  // The item's error is expected at the front, ahead of the furniture one. The name is accepted
  // here, so it appears in the message; 257 bytes is one past the description's limit.
  for (const Case& c : others) {
    CatalogueFile f = CatalogueFile::Parse("{\"items\": [" + c.entry + "]}", "cat.json");
    ASSERT_FALSE(f.errors.empty()) << c.entry;
    EXPECT_NE(f.errors.front().find(c.expect), std::string::npos) << c.expect << "\n got: " << f.errors.front();
  }
}

TEST(Tuning, WholeNumbersPast32BitsAreRefusedNotWrapped) {
  std::ifstream shipped(std::string(CS_DATA_DIR) + "/tuning.json");
  const nlohmann::json doc = nlohmann::json::parse(shipped);
  // The first three would wrap to 1, 5 and 5 in 32 bits, all within 1 to 5; the last two are the
  // largest signed and unsigned 64-bit values.
  for (const char* wide : {"4294967297", "4294967301", "-4294967291", "9223372036854775807", "18446744073709551615"}) {
    nlohmann::json d = doc;
    // Parsing the text makes it a JSON number; assigned directly it would be a string and fail for
    // its type.
    d["toasts"]["maxVisible"] = nlohmann::json::parse(wide);
    const TuningFile t = TuningFile::Parse(d.dump(), "t.json");
    ASSERT_EQ(t.errors.size(), 1u) << wide;
    EXPECT_EQ(t.errors[0], "t.json: toasts.maxVisible must be a whole number from 1 to 5") << wide;
    EXPECT_EQ(t.toasts.maxVisible, 5) << "the default stays";
  }
}
