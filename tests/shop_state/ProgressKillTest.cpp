// Progress killed at any commit: a level-up saves its level with the emptied bar, and the day's
// end saves its XP, rent and bills, all or none; the next run never finds half of one.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <functional>
#include <set>
#include <tuple>

#include "KilledAtCommit.h"
#include "ShopTestSupport.h"
#include "shop_state/SaveGameData.h"
#include "shop_state/XPFill.h"

namespace {

namespace fs = std::filesystem;
using eng::SaveStore;

// What the progress keys hold on disk: level, fill, balance in cents.
using OnDisk = std::tuple<int, float, std::string>;

OnDisk ReadSave(const fs::path& dir) {
  eng::Engine::Reset();
  SaveStore::SetFolder(dir);
  OnDisk d{SaveStore::LoadOr<int>("StoreLevel", 1), SaveStore::LoadOr<float>("XPFill", 0.0f),
           SaveStore::LoadOr<std::string>("BalanceCents", "")};
  SaveStore::CloseAll();
  return d;
}

// A returning shop with 1000 on hand and the bar at `fill`; `act` runs once it has loaded and is
// killed at each of its commits in turn. Answers what each kill left on disk.
std::set<OnDisk> LeftByKills(const std::string& name, float fill, const std::function<void(Harness&)>& act) {
  const fs::path root = fs::temp_directory_path() / ("cs_progress_kill_" + name + "_" + std::to_string(getpid()));
  fs::remove_all(root);
  const auto runInAChild = [&](const fs::path& dir, int killAt) {
    WriteSave(dir, [&] {
      SaveStore::Save("Tutorial", false);
      SaveStore::Save("BalanceCents", std::string("100000"));
      SaveStore::Save("XPFill", fill);
    });
    return RunInAChildKilledAtCommit(killAt, [&] {
      HarnessOptions o = ReturningPlayer();
      o.saveDir = dir;
      Harness h(o);
      if (!h.Start()) return false;
      StartCountingCommits();
      act(h);
      return true;
    });
  };
  std::set<OnDisk> left;
  const int commits = runInAChild(root / "whole", 0);
  EXPECT_GT(commits, 0);
  left.insert(ReadSave(root / "whole"));
  for (int k = 1; k <= commits; ++k) {
    EXPECT_EQ(runInAChild(root / std::to_string(k), k), -1) << "commit " << k;
    left.insert(ReadSave(root / std::to_string(k)));
  }
  fs::remove_all(root);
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
