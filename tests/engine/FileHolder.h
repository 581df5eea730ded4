#pragma once
// Another process holding a save file as an open store does: a child takes SQLite's exclusive
// lock and keeps it until this object goes (it is killed then, and with the test's process).
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

// Kills and reaps a child when a test ends, also through a failed assertion.
struct ChildReaper {
  pid_t pid = -1;
  void Reap() {
    if (pid > 0 && kill(pid, SIGKILL) == 0) waitpid(pid, nullptr, 0);
    pid = -1;
  }
  ~ChildReaper() { Reap(); }
};

class FileHolder {
 public:
  explicit FileHolder(const std::filesystem::path& file) {
    int ready[2];
    if (pipe(ready) != 0) return;
    const pid_t child = fork();
    if (child == 0) {
      prctl(PR_SET_PDEATHSIG, SIGKILL);
      sqlite3* db = nullptr;
      sqlite3_open(file.c_str(), &db);
      sqlite3_exec(db, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; COMMIT;", nullptr, nullptr, nullptr);
      char c = 1;
      if (write(ready[1], &c, 1) != 1) _exit(3);
      pause();
      _exit(0);
    }
    reaper_.pid = child;
    close(ready[1]);
    char c = 0;
    holding_ = child > 0 && read(ready[0], &c, 1) == 1;
    close(ready[0]);
  }
  // The child has the lock.
  bool holding() const { return holding_; }
  // The other process ends and its lock goes.
  void Release() {
    reaper_.Reap();
    holding_ = false;
  }

 private:
  ChildReaper reaper_;
  bool holding_ = false;
};
