// A script run that is told to stop (SIGTERM from a supervisor, Ctrl-C) ends through its cleanup.
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstring>

#include "GameProcess.h"

namespace fs = std::filesystem;

TEST_F(ScriptRun, ASignalEndsTheRunWithItsCodeAndRemovesTheTemporarySaveFolder) {
  for (const int sig : {SIGTERM, SIGINT}) {
    SCOPED_TRACE(strsignal(sig));
    const fs::path tmp = dir_ / ("tmp " + std::to_string(sig));  // the run's TMPDIR
    fs::create_directories(tmp);
    const pid_t pid = StartCornershop({"--script", Script("state\nwait 100000\nstate\n").string()}, dir_,
                                      {"TMPDIR=" + tmp.string()});
    ASSERT_NE(pid, 0);
    // Once the first line is out the run is inside its long wait.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (Slurp(dir_ / "out.txt").find('\n') == std::string::npos && std::chrono::steady_clock::now() < deadline)
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_FALSE(fs::is_empty(tmp)) << "the run keeps its save folder under TMPDIR";
    kill(pid, sig);
    const GameResult r = FinishCornershop(pid, dir_, 30.0);
    EXPECT_TRUE(r.exited) << "ended by the signal's default action, code " << r.code;
    EXPECT_EQ(r.code, 128 + sig) << r.err;
    EXPECT_TRUE(fs::is_empty(tmp)) << "the temporary save folder is left behind";
    EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 1) << "no line runs after the signal";
  }
}
