// A save file the game cannot write is told to the player, once a session.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>

#include "shop_state/SaveGameData.h"
#include "ShopTestSupport.h"

TEST(SaveFailure, AFileHeldByAnotherProcessIsToldOnceInAToast) {
  Harness h;
  WriteSave(h.saveDir(), [] {
    eng::SaveStore::Save("Tutorial", false);
    eng::SaveStore::Save("Balance", 50.0f);
  });
  // Another copy of the game holds the file.
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    sqlite3* db = nullptr;
    sqlite3_open((h.saveDir() / "SaveFile.es3").c_str(), &db);
    sqlite3_exec(db, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; COMMIT;", nullptr, nullptr, nullptr);
    char c = 1;
    if (write(ready[1], &c, 1) != 1) _exit(3);
    pause();
  }
  struct Reaper {
    pid_t pid;
    ~Reaper() {
      if (pid > 0 && kill(pid, SIGKILL) == 0) waitpid(pid, nullptr, 0);
    }
  } reaper{child};
  close(ready[1]);
  char c = 0;
  ASSERT_EQ(read(ready[0], &c, 1), 1);
  close(ready[0]);

  ASSERT_TRUE(h.Start()) << h.error;
  h.Frames(30);
  auto failures = [&] {
    const auto toasts = h.Toasts();
    return std::count(toasts.begin(), toasts.end(), SaveGameData::kSaveFailedToast);
  };
  EXPECT_EQ(failures(), 1);
  ASSERT_TRUE(h.Reload()) << h.error;  // the next day of the same session
  h.Frames(30);
  EXPECT_EQ(failures(), 1) << "once a session";
}

TEST(SaveFailure, ASoundStoreShowsNoToast) {
  Harness h;
  ASSERT_TRUE(h.Start()) << h.error;
  h.Frames(30);
  for (const std::string& t : h.Toasts()) EXPECT_NE(t, SaveGameData::kSaveFailedToast);
}
