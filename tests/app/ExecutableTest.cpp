// Runs the built executable with good and bad command lines and checks its exit codes.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>

// Starts the built program as a child process, waits for it to end and judges it by its exit
// status, with its stderr text and the save folder as further evidence. RunGame does the spawning
// and hands back both the code and the text. The fixture supplies a scratch folder that holds the
// captured stderr, the script and the saves, and removes it after each test. The parameterised
// suite at the end feeds in command lines that must be refused.
extern char** environ;

namespace {

namespace fs = std::filesystem;

struct GameRun {
  // Stays -1 when the spawn itself fails, which matches neither of the expected codes 0 and 2, so
  // the test fails.
  int code = -1;
  std::string err;
};

GameRun RunGame(const std::vector<std::string>& args, const fs::path& dir) {
  std::vector<std::string> all = {CS_BINARY};
  all.insert(all.end(), args.begin(), args.end());
  // These pointers reach into the strings of `all`, so `all` must not grow or change once this
  // loop has run. The null at the end marks the end of the list for posix_spawn.
  std::vector<char*> argv;
  for (auto& a : all) argv.push_back(a.data());
  argv.push_back(nullptr);
  std::string errPath = (dir / "stderr.txt").string();
  posix_spawn_file_actions_t fa;
  posix_spawn_file_actions_init(&fa);
  posix_spawn_file_actions_addopen(&fa, 1, "/dev/null", O_WRONLY, 0);
  // A file cannot fill up and block the child as an unread pipe could. O_TRUNC drops the text of
  // an earlier run in the same test.
  posix_spawn_file_actions_addopen(&fa, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  pid_t pid = 0;
  GameRun r;
  int rc = posix_spawn(&pid, CS_BINARY, &fa, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&fa);
  if (rc != 0) return r;
  int status = 0;
  waitpid(pid, &status, 0);
  // A death by signal becomes 128 plus its number, as shells report it: SIGABRT (6) gives 134, so
  // a crash is not mistaken for a plain refusal with 2.
  r.code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  std::ifstream in(errPath);
  std::stringstream ss;
  ss << in.rdbuf();
  r.err = ss.str();
  return r;
}

class Executable : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes that run side by side apart. Tests within one process
    // share the path, hence the removal in TearDown.
    dir_ = fs::temp_directory_path() / ("cs_exe_" + std::to_string(getpid()));
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  std::string Saves() const { return (dir_ / "saves").string(); }
  fs::path dir_;
};

}  // namespace

TEST_F(Executable, HeadlessRunOfTheStartSceneExitsZero) {
  GameRun r = RunGame({"--headless", "--seconds", "1", "--save-dir", Saves(), "--seed", "7"}, dir_);
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_TRUE(fs::is_directory(Saves()));
}

TEST_F(Executable, HeadlessRunOfANamedSceneExitsZero) {
  GameRun r = RunGame({"--headless", "--seconds", "0.5", "--scene", "TestRoom", "--save-dir", Saves()}, dir_);
  EXPECT_EQ(r.code, 0) << r.err;
}

TEST_F(Executable, ScriptRunExitsZeroAndAnUnreadableScriptTwo) {
  const std::string script = (dir_ / "run.txt").string();
  // The unnamed stream closes at the end of this statement, so the script is complete on disk
  // before the program reads it.
  std::ofstream(script) << "# one frame, then stop\nframes 1\nquit\n";
  GameRun good = RunGame({"--script", script, "--save-dir", Saves(), "--seed", "3"}, dir_);
  EXPECT_EQ(good.code, 0) << good.err;
  GameRun missing = RunGame({"--script", (dir_ / "none.txt").string(), "--save-dir", Saves()}, dir_);
  EXPECT_EQ(missing.code, 2) << missing.err;
  EXPECT_NE(missing.err.find("cannot read"), std::string::npos) << missing.err;
}

struct BadRun {
  std::vector<std::string> args;
  const char* says;
  friend std::ostream& operator<<(std::ostream& os, const BadRun& b) {
    for (const auto& a : b.args) os << a << ' ';
    return os;
  }
};
class ExecutableRefuses : public Executable, public ::testing::WithParamInterface<BadRun> {};

TEST_P(ExecutableRefuses, WithExitCodeTwoAndAMessage) {
  std::vector<std::string> args = GetParam().args;
  // Appended last on purpose for the row ending in "--seconds": the next word is then
  // "--save-dir", which must not be swallowed as the number of seconds.
  args.insert(args.end(), {"--save-dir", Saves()});
  GameRun r = RunGame(args, dir_);
  EXPECT_EQ(r.code, 2);
  EXPECT_NE(r.err.find(GetParam().says), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("usage: cornershop"), std::string::npos) << r.err;
}

INSTANTIATE_TEST_SUITE_P(Lines, ExecutableRefuses,
                         ::testing::Values(BadRun{{"--bogus"}, "unknown flag --bogus"},
                                           BadRun{{"--headless", "--seconds", "abc"}, "--seconds needs a number"},
                                           BadRun{{"--headless", "--seconds", "-1"}, "--seconds needs a number"},
                                           BadRun{{"--headless", "--seed", "3", "--seconds"}, "--seconds needs a value"},
                                           BadRun{{"--seed", "x", "--headless", "--seconds", "1"}, "--seed needs"},
                                           BadRun{{"--headless", "--seconds", "1", "--scene", "Nowhere"},
                                                  "no scene named \"Nowhere\""}));
