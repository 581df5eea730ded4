// Progress killed at any commit: a level-up saves its level with the emptied bar, and the day's
// end saves its XP, rent and bills, all or none; the next run never finds half of one.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <set>
#include <tuple>

#include "KilledAtCommit.h"
#include "ShopTestSupport.h"
#include "shop_state/SaveGameData.h"
#include "shop_state/XPFill.h"

namespace {

using eng::SaveStore;

// What the progress keys hold on disk: level, fill, balance in cents.
using OnDisk = std::tuple<int, float, std::string>;

// A returning shop with 1000 on hand and the bar at `fill`; `act` runs once it has loaded and is
// killed at each of its commits in turn. Answers what each kill left on disk.
std::set<OnDisk> LeftByKills(const std::string& name, float fill, const std::function<void(Harness&)>& act) {
  std::set<OnDisk> left;
  PlayKilledAtEachCommit(
      name,
      [&](const std::filesystem::path& dir) {
        WriteSave(dir, [&] {
          SaveStore::Save("Tutorial", false);
          SaveStore::Save("BalanceCents", std::string("100000"));
          SaveStore::Save("XPFill", fill);
        });
      },
      [&](Harness& h) {
        StartCountingCommits();
        act(h);
        return true;
      },
      [&](int) {
        left.insert({SaveStore::LoadOr<int>("StoreLevel", 1), SaveStore::LoadOr<float>("XPFill", 0.0f),
                     SaveStore::LoadOr<std::string>("BalanceCents", "")});
      });
  return left;
}

}  // namespace

TEST(ProgressKill, ALevelUpSavesTheLevelWithTheEmptiedBar) {
  const auto left = LeftByKills("levelup", 0.95f, [](Harness& h) {
    XPFill::AddFill(0.1f);
    h.Frames(2);
  });
  EXPECT_EQ(left, (std::set<OnDisk>{{1, 0.95f, "100000"}, {2, 0.0f, "100000"}}));
}

// The summary settles on its first frame; the 350 comes a second later, after this.
TEST(ProgressKill, TheDaysEndSavesItsXpRentAndBillsTogether) {
  const auto left = LeftByKills("dayend", 0.5f, [](Harness& h) {
    h.Press("DebugToggle");
    h.Press("DebugEndDay");
    h.Frames(2);
  });
  EXPECT_EQ(left, (std::set<OnDisk>{{1, 0.5f, "100000"}, {1, 0.6f, "96000"}}));
}

// Killed anywhere from the day's end through its bonus, the next start has either the day
// unsettled or settled with its bonus, never the rent without the 350 nor the 350 twice.
TEST(ProgressKill, TheDaysBonusIsPaidOnceWhereverTheDayIsKilled) {
  std::set<std::string> next;
  PlayKilledAtEachCommit(
      "daybonus",
      [](const std::filesystem::path& dir) {
        WriteSave(dir, [] {
          SaveStore::Save("Tutorial", false);
          SaveStore::Save("BalanceCents", std::string("100000"));
        });
      },
      [](Harness& h) {
        StartCountingCommits();
        h.Press("DebugToggle");
        h.Press("DebugEndDay");
        h.Wait(1.2f);
        return true;
      },
      [&](int) {
        HarnessOptions o = ReturningPlayer();
        o.saveDir = SaveStore::Folder();
        Harness h(o);
        if (h.Start()) next.insert(money::ToText(SaveGameData::BalanceCents));
      });
  EXPECT_EQ(next, (std::set<std::string>{"100000", "131000"}));
}
