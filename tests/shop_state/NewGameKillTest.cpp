// A new game killed at any commit of its start: the next start still has the new game to come,
// or finds the start credit and the new-game marker saved together; never one without the other.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "shop_state/ShopName.h"
#include "ShopTestSupport.h"

namespace {

namespace fs = std::filesystem;
using eng::SaveStore;

int g_commits = 0;
int g_killAt = 0;  // the commit the child dies just before; 0: none

int CountCommit(void*) {
  if (++g_commits == g_killAt) raise(SIGKILL);
  return 0;
}

// Registered for every connection the child opens, so each commit of the game passes here.
int HookCommits(sqlite3* db, char**, const sqlite3_api_routines*) {
  sqlite3_commit_hook(db, CountCommit, nullptr);
  return SQLITE_OK;
}

// Starts a new game in a child process and plays two seconds. Answers the commits it made, or
// -1 when it was killed.
int StartNewGameInAChild(const fs::path& dir, int killAt) {
  SaveStore::CloseAll();  // a connection must not cross a fork
  int out[2];
  if (pipe(out) != 0) return -2;
  pid_t child = fork();
  if (child < 0) return -2;
  if (child == 0) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    close(out[0]);
    g_killAt = killAt;
    sqlite3_auto_extension(reinterpret_cast<void (*)()>(&HookCommits));
    {
      HarnessOptions o;
      o.saveDir = dir;
      Harness h(o);
      if (!h.Start()) _exit(2);
      h.Frames(120);
    }
    if (write(out[1], &g_commits, sizeof g_commits) != sizeof g_commits) _exit(3);
    _exit(0);
  }
  close(out[1]);
  int commits = -1;
  if (read(out[0], &commits, sizeof commits) != sizeof commits) commits = -1;
  close(out[0]);
  int status = 0;
  waitpid(child, &status, 0);
  return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL ? -1 : commits;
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
