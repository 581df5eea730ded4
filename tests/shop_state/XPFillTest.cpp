// Store XP: fractions of a level add up to a level-up that drops the rest; level and fill are
// saved at once; level-ups within one popup show as one; a popup cut by the daily reload shows
// in the next scene, and popups keep working after it.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "ShopTestSupport.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Image.h"
#include "shop_state/SaveGameData.h"
#include "shop_state/XPFill.h"

using eng::SaveStore;

namespace {

constexpr int kLevelUpClip = 16;

// The fallback of -1 lies outside the range of a real fill, so a key that was never written fails
// the comparison instead of passing as an empty bar.
float SavedFill() { return SaveStore::LoadOr<float>("XPFill", -1.0f); }
int SavedLevel() { return SaveStore::LoadOr<int>("StoreLevel", -1); }

// Counts popups by their sound: each one plays the clip once as it shows, so a popup that has
// started but is not on screen yet adds nothing. It is a running total, which is why the tests
// expect 1 and then 2.
int Popups(const Harness& h) {
  int n = 0;
  for (int c : h.SoundClips()) n += c == kLevelUpClip;
  return n;
}

}  // namespace

TEST(XPFill, SalesRaiseTheLevelOnceOnTheThirtyFourthAndDropTheRest) {
  Harness h;
  ASSERT_TRUE(h.Start()) << h.error;
  // 33 sales of 0.03 make about 0.99, still short of a level; the 34th brings it to about 1.02.
  for (int sale = 1; sale <= 33; ++sale) XPFill::AddFill(0.03f);
  EXPECT_EQ(SaveGameData::StoreLevel, 1);
  EXPECT_LT(XPFill::fill, 1.0f);
  EXPECT_EQ(SavedFill(), XPFill::fill);
  XPFill::AddFill(0.03f);
  EXPECT_EQ(SaveGameData::StoreLevel, 2);
  EXPECT_EQ(XPFill::fill, 0.0f) << "not the 0.02 past 1";
  EXPECT_EQ(SavedFill(), 0.0f);
  EXPECT_EQ(SavedLevel(), 2);
  EXPECT_TRUE(XPFill::startPop);
}

// Start fill, amount -> level gained, fill after.
TEST(XPFill, EdgesOfTheLevelUp) {
  struct Case {
    float start, amount;
    int levels;
    float after;
  };
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  // Reaching exactly 1 is enough (0.5 + 0.5), 2.5 gives one level and not two, and 0.9999996 plus
  // nothing is not rounded up. The last four amounts are refused, so the fill stays as it was: 0.2
  // with -0.1 stays 0.2 and does not become 0.1.
  for (const Case c : {Case{0.99f, 0.03f, 1, 0.0f}, Case{0.5f, 0.5f, 1, 0.0f}, Case{0.0f, 2.5f, 1, 0.0f},
                       Case{0.9999996f, 0.0f, 0, 0.9999996f}, Case{0.2f, -0.1f, 0, 0.2f},
                       Case{0.4f, nan, 0, 0.4f}, Case{0.4f, inf, 0, 0.4f}, Case{0.4f, -inf, 0, 0.4f}}) {
    SCOPED_TRACE(::testing::Message() << c.start << " + " << c.amount);
    Harness h;
    ASSERT_TRUE(h.Start()) << h.error;
    XPFill::fill = c.start;
    XPFill::AddFill(c.amount);
    EXPECT_EQ(SaveGameData::StoreLevel, 1 + c.levels);
    EXPECT_EQ(XPFill::fill, c.after);
    EXPECT_TRUE(std::isfinite(XPFill::fill));
  }
}

TEST(XPFill, FillJustBelowOneRoundTripsThroughTheSaveAndShows) {
  Harness h;
  ASSERT_TRUE(h.Start()) << h.error;
  // Only a few float steps below 1. Written with six digits it would read back as 1, which the
  // load refuses, and the bar would come back empty; hence the exact comparisons.
  XPFill::AddFill(0.9999996f);
  ASSERT_EQ(SavedFill(), 0.9999996f);
  ASSERT_TRUE(h.Reload()) << h.error;
  h.Frames(2);
  EXPECT_EQ(XPFill::fill, 0.9999996f);
  EXPECT_EQ(SaveGameData::StoreLevel, 1);
  EXPECT_EQ(LabelText("levelText"), "STORE LEVEL 1");
  EXPECT_EQ(XPFill::FillImage->fillAmount(), 0.9999996f);
}

TEST(XPFill, BarStartsEmptyAndShowsTheLevel) {
  Harness h;
  ASSERT_TRUE(h.Start()) << h.error;
  h.Frames(2);
  EXPECT_EQ(XPFill::fill, 0.0f);
  EXPECT_EQ(LabelText("levelText"), "STORE LEVEL 1");
  XPFill::AddFill(0.25f);
  h.Frames(1);
  EXPECT_EQ(XPFill::FillImage->fillAmount(), 0.25f);
  EXPECT_EQ(XPFill::fillAnimator->CurrentState(), "FillWooble");
}

TEST(XPFill, SavedFillOutOfRangeStartsEmpty) {
  // A valid fill runs from 0 up to but not including 1, since a full bar turns into a level at
  // once. NaN is listed because it is false in every ordered comparison: a check for below 0 or at
  // least 1 would let it through.
  for (float bad : {1.0f, 7.0f, -0.5f, std::numeric_limits<float>::quiet_NaN()}) {
    SCOPED_TRACE(bad);
    Harness h;
    WriteSave(h.saveDir(), [bad] {
      SaveStore::Save("Tutorial", false);
      SaveStore::Save("XPFill", bad);
    });
    ASSERT_TRUE(h.Start()) << h.error;
    h.Frames(2);
    EXPECT_EQ(XPFill::fill, 0.0f);
    EXPECT_TRUE(ErrorsContain(h, "XPFill"));
  }
}

TEST(XPFill, LevelUpsInABurstShowOnePopup) {
  Harness h;
  ASSERT_TRUE(h.Start()) << h.error;
  XPFill::AddFill(1.0f);
  h.Wait(0.5f);
  XPFill::AddFill(1.0f);
  h.Wait(2.0f);
  // The level-ups come at 0, 0.5 and 2.5 s, all within the 4.6 s of the first popup. Each raises
  // the level, from 1 to 4, but the later two start no popup of their own.
  XPFill::AddFill(1.0f);
  EXPECT_EQ(SaveGameData::StoreLevel, 4);
  h.Wait(2.5f);  // the one popup has run its 4.6 s
  EXPECT_EQ(Popups(h), 1);
  EXPECT_FALSE(XPFill::startPop);
  EXPECT_FALSE(XPFill::PopupRunning());
  EXPECT_FALSE(Shown("levelWin"));
  // A popup sounds within 1.2 s of its start, so 2 s more would reveal one that had been queued.
  h.Wait(2.0f);
  EXPECT_EQ(Popups(h), 1) << "nothing left due";
  XPFill::AddFill(1.0f);
  h.Wait(1.2f);
  EXPECT_EQ(Popups(h), 2) << "a later level-up has its own popup";
  EXPECT_TRUE(Shown("LevelUpCard"));
}

TEST(XPFill, PopupCutByTheDailyReloadShowsInTheNextScene) {
  Harness h;
  ASSERT_TRUE(h.Start()) << h.error;
  XPFill::AddFill(1.0f);
  h.Wait(0.5f);  // the popup runs, not shown yet
  ASSERT_TRUE(XPFill::PopupRunning());
  ASSERT_TRUE(h.Reload()) << h.error;
  EXPECT_TRUE(XPFill::startPop) << "still due";
  h.Frames(1);
  EXPECT_TRUE(XPFill::PopupRunning()) << "the new scene's bar runs it: the cut routine went with its scene";
  h.Wait(1.2f);
  // The cut popup had not sounded yet, so this one clip comes from the new scene.
  EXPECT_EQ(Popups(h), 1);
  EXPECT_TRUE(Shown("levelWin"));
  h.Wait(4.0f);
  EXPECT_FALSE(Shown("levelWin"));
  XPFill::AddFill(1.0f);
  h.Wait(1.2f);
  EXPECT_EQ(Popups(h), 2) << "popups still work after the reload";
  EXPECT_EQ(SavedLevel(), 3);
}

TEST(XPFill, MissingAnimatorOrCardSkipsOnlyThatEffect) {
  Harness h;
  ASSERT_TRUE(h.Start()) << h.error;
  eng::E().Destroy(eng::E().Find("LevelUpCard"));
  eng::E().Destroy(eng::E().Find("XPBar")->GetComponent<eng::Animator>());
  h.Frames(1);
  XPFill::AddFill(0.5f);
  EXPECT_EQ(SavedFill(), 0.5f);
  XPFill::AddFill(0.6f);
  EXPECT_EQ(SaveGameData::StoreLevel, 2);
  h.Wait(1.2f);
  EXPECT_EQ(Popups(h), 1);
  EXPECT_TRUE(Shown("levelWin")) << "the window shows without its card";
  h.Wait(4.0f);
  EXPECT_FALSE(Shown("levelWin"));
  EXPECT_FALSE(XPFill::startPop);
}

TEST(XPFill, AtTheLevelCapAFullBarEmptiesWithoutALevelUp) {
  Harness h;
  ASSERT_TRUE(h.Start()) << h.error;
  SaveGameData::StoreLevel = SaveGameData::kMaxStoreLevel - 1;
  XPFill::AddFill(1.0f);
  EXPECT_EQ(SaveGameData::StoreLevel, SaveGameData::kMaxStoreLevel);
  h.Wait(5.0f);  // the popup of that last level-up runs out
  // The flag has to be down before the next amounts, or the check after them would see the one
  // left by the last real level-up.
  ASSERT_FALSE(XPFill::startPop);
  XPFill::AddFill(0.6f);
  // 0.6 + 0.6 passes 1 with no level left to gain. The bar still goes to 0, so the saved fill
  // stays below 1 and can be loaded.
  XPFill::AddFill(0.6f);
  EXPECT_EQ(SaveGameData::StoreLevel, SaveGameData::kMaxStoreLevel);
  EXPECT_EQ(SavedLevel(), SaveGameData::kMaxStoreLevel);
  EXPECT_EQ(XPFill::fill, 0.0f);
  EXPECT_EQ(SavedFill(), 0.0f);
  EXPECT_FALSE(XPFill::startPop) << "no popup for a level that did not come";
  ASSERT_TRUE(h.Start()) << h.error;
  EXPECT_EQ(SaveGameData::StoreLevel, SaveGameData::kMaxStoreLevel) << "the capped level loads as saved";
}

TEST(XPFill, NegativeOrNonFiniteAmountsAreRefusedAndNothingIsSaved) {
  const float inf = std::numeric_limits<float>::infinity();
  Harness h;
  ASSERT_TRUE(h.Start()) << h.error;
  XPFill::AddFill(0.5f);
  // The lowest finite float stands beside -inf because it passes a check for finite values: only a
  // test of the sign refuses it.
  for (float bad : {-0.1f, -inf, inf, std::numeric_limits<float>::quiet_NaN(), -std::numeric_limits<float>::max()}) {
    SCOPED_TRACE(bad);
    XPFill::AddFill(bad);
    EXPECT_EQ(XPFill::fill, 0.5f);
    EXPECT_EQ(SavedFill(), 0.5f);
    EXPECT_EQ(SaveGameData::StoreLevel, 1);
  }
  EXPECT_TRUE(ErrorsContain(h, "XPFill: ignored"));
}
