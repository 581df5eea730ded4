#pragma once
// Runs part of a game in a child process that is SIGKILLed just before one chosen commit of the
// save store, as a player's phone may end the game at any moment; the parent then reads what the
// kill left on disk.
#include <signal.h>
#include <sqlite3.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "content/harness/Harness.h"
#include "engine/save/SaveStore.h"

namespace killed_at_commit {

inline bool counting = false;
inline int commits = 0;  // since StartCounting
inline int killAt = 0;   // the counted commit the child dies just before; 0: none

inline int CountCommit(void*) {
  if (counting && ++commits == killAt) raise(SIGKILL);
  return 0;
}

// Registered for every connection the child opens, so each commit of the game passes here.
inline int HookCommits(sqlite3* db, char**, const sqlite3_api_routines*) {
  sqlite3_commit_hook(db, CountCommit, nullptr);
  return SQLITE_OK;
}

}  // namespace killed_at_commit

// Called by the child's body: the commits from here on are the ones counted and killed at.
inline void StartCountingCommits() {
  killed_at_commit::counting = true;
  killed_at_commit::commits = 0;
}

// Runs body (returning false when it could not do its part) in a child killed just before its
// killAt-th counted commit (0: never). Answers the commits counted when the body ran to its end,
// -1 when the child was killed, -2 when it failed.
template <class Body>
int RunInAChildKilledAtCommit(int killAt, Body body) {
  eng::SaveStore::CloseAll();  // a connection must not cross a fork
  int out[2];
  if (pipe(out) != 0) return -2;
  pid_t child = fork();
  if (child < 0) return -2;
  if (child == 0) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    close(out[0]);
    killed_at_commit::killAt = killAt;
    sqlite3_auto_extension(reinterpret_cast<void (*)()>(&killed_at_commit::HookCommits));
    if (!body()) _exit(2);
    const int n = killed_at_commit::commits;
    if (write(out[1], &n, sizeof n) != sizeof n) _exit(3);
    _exit(0);
  }
  close(out[1]);
  int commits = -2;
  if (read(out[0], &commits, sizeof commits) != sizeof commits) commits = -2;
  close(out[0]);
  int status = 0;
  waitpid(child, &status, 0);
  if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) return -1;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? commits : -2;
}

// A returning player's shop on a save folder of its own, played by `play` (which calls
// StartCountingCommits where the part under test begins) in a child run through to its end,
// then in one child killed at each counted commit in turn. `prepare` (when given) writes each
// folder first; `check` runs on each folder left, the store pointed at it (0: the whole run).
inline void PlayKilledAtEachCommit(const std::string& name,
                                   const std::function<void(const std::filesystem::path&)>& prepare,
                                   const std::function<bool(Harness&)>& play,
                                   const std::function<void(int killedAt)>& check) {
  const std::filesystem::path root =
      std::filesystem::temp_directory_path() / ("cs_kill_" + name + "_" + std::to_string(getpid()));
  std::filesystem::remove_all(root);
  const auto run = [&](int killAt) {
    const std::filesystem::path dir = root / std::to_string(killAt);
    if (prepare) prepare(dir);
    const int result = RunInAChildKilledAtCommit(killAt, [&] {
      HarnessOptions o = ReturningPlayer();
      o.saveDir = dir;
      Harness h(o);
      return h.Start() && play(h);
    });
    eng::Engine::Reset();
    eng::SaveStore::SetFolder(dir);
    check(killAt);
    eng::SaveStore::CloseAll();
    return result;
  };
  const int commits = run(0);
  EXPECT_GT(commits, 0) << "the whole run";
  for (int k = 1; k <= commits; ++k) {
    SCOPED_TRACE("killed before commit " + std::to_string(k) + " of " + std::to_string(commits));
    EXPECT_EQ(run(k), -1);
  }
  std::filesystem::remove_all(root);
}
