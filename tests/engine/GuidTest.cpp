/*
 * Checks the ids drawn by NewGuid: their text form, their uniqueness, and that a repeated seed
 * does not repeat them. The tests that draw ids reset the engine first, because it can hold
 * scripted ids that are handed out before fresh ones. One test forks children that send their ids
 * back through a pipe, to show that copied engine state does not lead to repeated ids.
 */
#include "engine/core/Guid.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <set>

#include "engine/core/Engine.h"

namespace {

TEST(Guid, NewIdsAreLowerCaseVersion4TextAndUnique) {
  eng::Engine::Reset();
  std::set<std::string> seen;
  for (int i = 0; i < 10000; ++i) {
    std::string id = eng::NewGuid();
    ASSERT_TRUE(eng::IsGuid(id)) << id;
    // Groups of 8 and 4 with their dashes put the version digit at 8 + 1 + 4 + 1 = 14; the variant
    // digit opens the next group, at 14 + 5 = 19.
    EXPECT_EQ(id[14], '4') << id;
    EXPECT_NE(std::string("89ab").find(id[19]), std::string::npos) << id;
    seen.insert(id);
  }
  EXPECT_EQ(seen.size(), 10000u);
}

TEST(Guid, SeededRunsDrawFreshIdsAndLeaveTheRandomSourceAlone) {
  eng::Engine::Reset().random.Seed(99);
  const std::string a = eng::NewGuid();
  const int drawA = eng::Random::Range(0, 1 << 30);
  eng::Engine::Reset().random.Seed(99);
  const std::string b = eng::NewGuid();
  const int drawB = eng::Random::Range(0, 1 << 30);
  EXPECT_NE(a, b) << "a seeded run must not repeat an id an earlier run saved";
  EXPECT_EQ(drawA, drawB) << "ids take nothing from the seeded source";
}

// Each child starts from the same copied engine and seed; only entropy tells their ids apart.
TEST(Guid, EachProcessDrawsItsOwnIds) {
  eng::Engine::Reset().random.Seed(7);
  std::set<std::string> seen = {eng::NewGuid()};
  for (int child = 0; child < 2; ++child) {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      const std::string id = eng::NewGuid();
      const ssize_t wrote = write(fds[1], id.data(), id.size());
      // _exit ends the child without running exit handlers or the remaining tests in a second
      // process.
      _exit(wrote == ssize_t(id.size()) ? 0 : 1);
    }
    // With the parent's write end closed, read returns 0 if the child dies before writing; left
    // open, it would block forever.
    close(fds[1]);
    // 32 hex digits and 4 dashes, with no terminator, so the length is passed when the string is
    // built.
    char buf[36] = {};
    const ssize_t got = read(fds[0], buf, sizeof buf);
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_EQ(got, 36);
    const std::string id(buf, 36);
    EXPECT_TRUE(eng::IsGuid(id)) << id;
    EXPECT_TRUE(seen.insert(id).second) << "child " << child << " repeated " << id;
  }
}

TEST(Guid, ScriptedIdsComeFirstAndANewEngineForgetsThem) {
  eng::Engine::Reset().guids.Script({"0f8fad5b-d9cb-469f-a165-70867728950e", "box-b"});
  EXPECT_EQ(eng::NewGuid(), "0f8fad5b-d9cb-469f-a165-70867728950e");
  EXPECT_EQ(eng::NewGuid(), "box-b");
  EXPECT_TRUE(eng::IsGuid(eng::NewGuid())) << "then fresh ones";
  eng::Engine::Reset().guids.Script({"left-over"});
  eng::Engine::Reset();
  EXPECT_NE(eng::NewGuid(), "left-over");
}

TEST(Guid, IsGuidAcceptsOnlyTheLowerCaseDashedForm) {
  struct Case {
    const char* text;
    bool ok;
  } cases[] = {
      {"0f8fad5b-d9cb-469f-a165-70867728950e", true},
      {"00000000-0000-0000-0000-000000000000", true},
      {"0F8FAD5B-D9CB-469F-A165-70867728950E", false},  // ids compare as text
      {"0f8fad5bd9cb469fa16570867728950e", false},
      {"{0f8fad5b-d9cb-469f-a165-70867728950e}", false},
      {"0f8fad5b-d9cb-469f-a165-70867728950", false},
      {"0f8fad5b-d9cb-469f-a165-70867728950e0", false},
      {"0f8fad5b-d9cb-469f-a165_70867728950e", false},
      {"0f8fad5g-d9cb-469f-a165-70867728950e", false},
      {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(eng::IsGuid(c.text), c.ok) << c.text;
}

}  // namespace
