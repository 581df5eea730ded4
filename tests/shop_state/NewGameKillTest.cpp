// A new game killed at any commit of its start: the next start still has the new game to come,
// or finds the start credit and the new-game marker saved together; never one without the other.
#include <gtest/gtest.h>

#include <filesystem>

#include "KilledAtCommit.h"
#include "shop_state/ShopName.h"
#include "ShopTestSupport.h"

namespace {

namespace fs = std::filesystem;
using eng::SaveStore;

// Starts a new game in a child process and plays two seconds. Answers the commits it made, or
// -1 when it was killed.
int StartNewGameInAChild(const fs::path& dir, int killAt) {
  return RunInAChildKilledAtCommit(killAt, [&] {
    StartCountingCommits();
    HarnessOptions o;
    o.saveDir = dir;
    Harness h(o);
    if (!h.Start()) return false;
    h.Frames(120);
    return true;
  });
}

struct OnDisk {
  bool marker = false;
  float balance = 0.0f;
};

OnDisk ReadSave(const fs::path& dir) {
  eng::Engine::Reset();
  SaveStore::SetFolder(dir);
  OnDisk d{SaveStore::KeyExists("Tutorial"), SaveStore::LoadOr<float>("Balance", 0.0f)};
  SaveStore::CloseAll();
  return d;
}

}  // namespace

TEST(NewGameKill, AKillAtAnyCommitOfTheStartPaysTheCreditOnceWithTheMarker) {
  std::string pattern = (fs::temp_directory_path() / "cs-newgame-kill-XXXXXX").string();
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  const fs::path root = pattern;
  const int commits = StartNewGameInAChild(root / "whole", 0);
  ASSERT_GT(commits, 1);
  EXPECT_TRUE(ReadSave(root / "whole").marker);

  for (int k = 1; k <= commits; ++k) {
    SCOPED_TRACE("killed before commit " + std::to_string(k) + " of " + std::to_string(commits));
    const fs::path dir = root / std::to_string(k);
    ASSERT_EQ(StartNewGameInAChild(dir, k), -1);
    const OnDisk left = ReadSave(dir);
    EXPECT_EQ(left.balance, left.marker ? ShopName::kStartCredit : 0.0f);

    HarnessOptions o;
    o.saveDir = dir;
    Harness h(o);
    ASSERT_TRUE(h.Start()) << h.error;
    h.Frames(2);
    EXPECT_EQ(Shown("giveName"), !left.marker) << "the name panel comes while the new game is still to come";
    EXPECT_TRUE(SaveStore::KeyExists("Tutorial"));
    EXPECT_EQ(SaveStore::LoadOr<float>("Balance", 0.0f), ShopName::kStartCredit) << "paid once";
  }
  fs::remove_all(root);
}
