// The price rule, and the dialog as the player uses it: opened from a tag, a price typed on its
// keypad, written to every slot of the tag, saved and shown again after a reload and a new run.
#include <gtest/gtest.h>

#include "BuildModeSupport.h"
#include "ShelfTestSupport.h"
#include "engine/render/WorldText.h"
#include "stock/AcceptPrice.h"
#include "stock/ChangeItemPrice.h"
#include "stock/PriceChangeLayout.h"
#include "stock/PriceEntry.h"
#include "stock/PriceSet.h"

using namespace shelf;
using eng::SaveStore;
using price_entry::Verdict;

namespace {

ChangeItemPrice& Face(ShelfData& bar) { return *bar.itemPriceChange; }
PriceSet& Tag(ShelfData& bar) { return *Face(bar).gameObject()->parent()->GetComponent<PriceSet>(); }
std::string TagText(ShelfData& bar) { return Tag(bar).priceText->text; }
bool DialogOpen() { return Shown("PriceDialog"); }

bool PressTag(Harness& h, ShelfData& bar) {
  if (!h.AimAt(Face(bar).gameObject()->position())) return false;
  h.Frames(1);
  return h.Press("ChangePriceButton");
}

bool Keypad(Harness& h, const std::string& keys) {
  for (char c : keys) {
    const std::string name = c == '.' ? "KeyPoint" : c == '-' ? "KeyMinus" : std::string("Key") + c;
    if (!h.Press(name)) return false;
  }
  return true;
}

// What a customer's take leaves on the slot: a record with no item and the price kept.
void Sell(SlotData& s) {
  s.Occupied = false;
  s.DeleteSlotPriceNPC();
  s.ClassList.at(0).ItemID.clear();
  if (eng::GameObject* m = s.myValue.get()) eng::E().Destroy(m);
  s.myValue = {};
}

}  // namespace

TEST(PriceEntry, TheLimitIsTheTolerancePlusTwentyInSinglePrecision) {
  struct Case {
    const char* text;
    float tolerance;
    Verdict verdict;
    float price;
  };
  const Case cases[] = {
      {"32", 12.0f, Verdict::Accepted, 32.0f},       // at the limit
      {"32.01", 12.0f, Verdict::TooHigh, 0.0f},      // just above
      {"-5", 12.0f, Verdict::Accepted, -5.0f},       // no lower bound
      {"0", 12.0f, Verdict::Accepted, 0.0f},
      {" 7.5 ", 12.0f, Verdict::Accepted, 7.5f},
      {"1e1", 12.0f, Verdict::Accepted, 10.0f},
      {"1,5", 12.0f, Verdict::Accepted, 15.0f},      // a thousands separator, not a decimal comma
      {"1,000", 12.0f, Verdict::TooHigh, 0.0f},
      {"27.7", 7.7f, Verdict::Accepted, 27.7f},      // a double sum would refuse it
      {"2.675", 12.0f, Verdict::Accepted, 2.68f},    // whole cents, as the player reads it
      {"0.001", 12.0f, Verdict::Accepted, 0.0f},
      {"NaN", 12.0f, Verdict::Invalid, 0.0f},
      {"Infinity", 12.0f, Verdict::Invalid, 0.0f},
      {"-Infinity", 12.0f, Verdict::Invalid, 0.0f},
      {"1e39", 12.0f, Verdict::Invalid, 0.0f},       // beyond a float
      {"-1e30", 12.0f, Verdict::Invalid, 0.0f},      // beyond any money
      {"", 12.0f, Verdict::Invalid, 0.0f},
      {"abc", 12.0f, Verdict::Invalid, 0.0f},
      {",5", 12.0f, Verdict::Invalid, 0.0f},
  };
  for (const Case& c : cases) {
    const price_entry::Result r = price_entry::Check(c.text, c.tolerance);
    EXPECT_EQ(r.verdict, c.verdict) << '"' << c.text << '"';
    if (c.verdict == Verdict::Accepted) {
      EXPECT_EQ(r.price, c.price) << '"' << c.text << '"';
    }
  }
}

// A new bar priced on its tag: the dialog's lines, a refused price, then one typed on the keypad
// written to every slot of the tag, saved, and shown after the day's reload and a new run.
TEST(PriceDialog, AnAcceptedPriceIsWrittenToEverySlotSavedAndShownAgain) {
  Harness h(ReturningPlayer());
  ASSERT_TRUE(h.Start()) << h.error;
  ShelfDataHolder* unit = Place(h, kSingle);
  const std::string id = unit->UniqueID;
  ShelfData& bar = Bar(unit, 0);
  Carry(h, "Cookies", 3);  // default 2.2, tolerance 3.3
  ASSERT_TRUE(PressFill(h, bar));
  SettleFill(h);
  // The fill of an empty bar asks for its price.
  ASSERT_TRUE(DialogOpen());
  DropBeside(h);
  ASSERT_TRUE(h.Press("ClosePrice"));
  EXPECT_FALSE(DialogOpen());

  ASSERT_TRUE(PressTag(h, bar)) << h.error;
  ASSERT_TRUE(DialogOpen());
  EXPECT_EQ(LabelText("MarketPrice"), "MARKET PRICE:    <color=#14EE00>$</color>2.2");
  EXPECT_EQ(LabelText("CurrentPrice"), "CURRENT PRICE:  <color=#14EE00>$</color>2.2");
  h.State();
  ASSERT_TRUE(Keypad(h, "23.31"));
  ASSERT_TRUE(h.Press("AcceptPrice"));
  EXPECT_EQ(h.State()["toasts"], nlohmann::json::array({AcceptPrice::kTooHigh}));
  EXPECT_TRUE(DialogOpen());
  ASSERT_TRUE(h.Press("KeyBack"));
  ASSERT_TRUE(h.Press("KeyBack"));
  ASSERT_TRUE(h.Press("Key5"));
  EXPECT_EQ(h.State()["priceDialog"]["text"], "23.5");
  for (int i = 0; i < 4; ++i) ASSERT_TRUE(h.Press("KeyBack"));
  ASSERT_TRUE(Keypad(h, "2.5"));
  ASSERT_TRUE(h.Press("AcceptPrice"));
  EXPECT_EQ(h.State()["toasts"], nlohmann::json::array({AcceptPrice::kChanged}));
  EXPECT_FALSE(DialogOpen());
  for (const eng::ObjRef& r : bar.slots) {
    SlotData& s = *r->GetComponent<SlotData>();
    EXPECT_EQ(s.CurrentPrice, 2.5f) << r->name << ": stocked or bare, every slot of the tag";
    EXPECT_EQ(SaveStore::Load<float>(id + r->name + "_currentPrice", 0.0f, "shelfSlot.es3"), 2.5f) << r->name;
    if (!s.ClassList.empty()) {
      EXPECT_EQ(s.ClassList.front().CurrentPrice, 2.5f);
    }
  }
  EXPECT_EQ(TagText(bar), "2.5$");

  auto check = [&](const char* when) {
    ShelfDataHolder* back = build::Unit(id);
    ASSERT_NE(back, nullptr) << when;
    EXPECT_EQ(TagText(Bar(back, 0)), "2.5$") << when;
    EXPECT_EQ(Slot(Bar(back, 0), 0).CurrentPrice, 2.5f) << when;
  };
  ASSERT_TRUE(h.Reload()) << h.error;
  h.Wait(0.3f);
  check("after the day's reload");
  ASSERT_TRUE(h.Start()) << h.error;
  h.Wait(0.3f);
  check("after a new run");

  // Build mode's buttons stand where the dialog does: starting it closes the dialog.
  ASSERT_TRUE(PressTag(h, Bar(build::Unit(id), 0))) << h.error;
  ASSERT_TRUE(DialogOpen());
  Spawner().SpawnGhost(eng::E().FindTemplate("Fridge")->GetComponent<ShelfDataHolder>()->myType.get());
  h.Frames(1);
  EXPECT_FALSE(DialogOpen());
}

TEST(PriceDialog, ATagWhoseFirstSlotWasSoldStillOpensTheDialog) {
  Harness h(ReturningPlayer());
  ASSERT_TRUE(h.Start()) << h.error;
  ShelfData& bar = Bar(Place(h, kSingle), 0);
  Stocked(h, bar, "Cookies", 3);
  ASSERT_TRUE(h.Press("ClosePrice"));
  Slot(bar, 1).CurrentPrice = 2.9f;
  Slot(bar, 1).SaveCurrentPrice();
  Sell(Slot(bar, 0));
  // An entry with no slot at all and one whose object has no SlotData are walked past too.
  eng::GameObject* stray = eng::E().CreateObject("Stray", bar.gameObject());
  Tag(bar).mySlot.insert(Tag(bar).mySlot.begin(), {eng::ObjRef(), stray->self()});

  h.State();
  ASSERT_TRUE(PressTag(h, bar)) << h.error;
  EXPECT_TRUE(DialogOpen());
  EXPECT_EQ(Face(bar).ItemID, "Cookies");
  EXPECT_EQ(LabelText("CurrentPrice"), "CURRENT PRICE:  <color=#14EE00>$</color>2.9");
  EXPECT_EQ(h.State()["priceDialog"]["target"]["bar"], "ShelfBar0");
  ASSERT_TRUE(h.Press("ClosePrice"));

  // Once every slot is sold, the player is asked to fill the shelf, and no dialog opens.
  Sell(Slot(bar, 1));
  Sell(Slot(bar, 2));
  ASSERT_TRUE(PressTag(h, bar));
  EXPECT_FALSE(DialogOpen());
  EXPECT_EQ(h.State()["toasts"], nlohmann::json::array({ChangeItemPrice::kFillFirst}));
}

// Refused input leaves the dialog open and changes nothing; a destroyed shelf closes it and
// nothing is written for it.
TEST(PriceDialog, RefusedInputAndAGoneShelfApplyNothing) {
  Harness h(ReturningPlayer());
  ASSERT_TRUE(h.Start()) << h.error;
  ShelfDataHolder* unit = Place(h, kSingle);
  const std::string id = unit->UniqueID;
  ShelfData& bar = Bar(unit, 0);
  Stocked(h, bar, "Cookies", 2);
  ASSERT_TRUE(DialogOpen());
  h.State();
  for (const char* typed : {"", "-", ".", "NaN"}) {
    ASSERT_TRUE(h.Type("PriceInput", typed));
    ASSERT_TRUE(h.Press("AcceptPrice"));
    EXPECT_TRUE(DialogOpen()) << typed;
  }
  EXPECT_TRUE(h.State()["toasts"].empty());
  EXPECT_TRUE(ErrorsContain(h, AcceptPrice::kInvalid));
  EXPECT_EQ(Slot(bar, 0).CurrentPrice, 2.2f);

  // The erase-all deletes the unit's keys; an accept after it must not bring them back.
  ASSERT_TRUE(h.Type("PriceInput", "3"));
  ASSERT_TRUE(PressErase(h, bar, "eraseAllShelfButton")) << h.error;
  EXPECT_FALSE(DialogOpen()) << "the destroy of its shelf closes the dialog";
  h.Wait(2.0f);
  EXPECT_TRUE(ShelfKeys(id).empty());
  ASSERT_TRUE(h.Press("EmptyHand"));

  // A dialog shown for a tag that goes in the same frame as the accept applies nothing either.
  ShelfData& next = Bar(Place(h, kSingle), 0);
  Stocked(h, next, "Cookies", 2);
  ASSERT_TRUE(DialogOpen());
  ASSERT_TRUE(h.Type("PriceInput", "3"));
  const std::string nextId = next.gameObject()->parent()->GetComponent<ShelfDataHolder>()->UniqueID;
  SaveStore::DeleteKeysWithPrefix(nextId, "shelfSlot.es3");
  eng::E().Destroy(next.gameObject()->parent().get());
  h.State();
  ASSERT_TRUE(h.Press("AcceptPrice"));
  EXPECT_FALSE(DialogOpen());
  EXPECT_TRUE(h.State()["toasts"].empty());
  EXPECT_TRUE(ShelfKeys(nextId).empty());
}
