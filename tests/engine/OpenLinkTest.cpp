/*
 * Tests which links the app service agrees to open, how it starts the desktop launcher, and how it
 * stores the frame rate cap. The launcher tests put a stub script named xdg-open on PATH, clear
 * the headless flag and wait for a file that the stub writes. PATH, the working folder and the
 * engine are shared by the whole process, so each test puts back what it changed.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "engine/core/Engine.h"
#include "engine/services/AppServices.h"
#include "engine/services/LinkRules.h"

#include <unistd.h>

namespace {

using eng::AppServices;
using eng::Engine;

TEST(OpenLinkTest, OnlyHttpAndHttpsWithAHostAreOpened) {
  struct Case {
    std::string url;
    bool ok;
  };
  const Case cases[] = {
      {"https://x", true},
      {"http://x", true},
      {"HTTPS://Example.com/invite?a=1#top", true},
      {"http://user@host:8080/p", true},
      {"http://[::1]:80/", true},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"; rm -rf", false},
      {"", false},
      {"https://", false},
      {"http:///path", false},
      {"http://:80", false},
      {"https//x", false},
      {" https://x", false},
      {"https://x y", false},
      {"https://x\n; rm -rf ~", false},
      {std::string("https://x\0y", 11), false},
      {"https://x\x7f", false},
      {"ftp://x", false},
      {"-https://x", false},
  };
  for (const Case& c : cases) {
    // The checks below expect exactly one opened link or one logged error, so each row needs a
    // fresh engine.
    Engine::Reset();
    Engine::Get().log.echo = false;
    auto& app = AppServices::Get();
    EXPECT_EQ(eng::IsOpenableLink(c.url), c.ok) << c.url;
    EXPECT_EQ(app.OpenLink(c.url), c.ok) << c.url;
    if (c.ok) {
      ASSERT_EQ(app.openedLinks().size(), 1u) << c.url;
      EXPECT_EQ(app.openedLinks()[0], c.url);
      EXPECT_EQ(Engine::Get().log.CountErrors(), 0u) << c.url;
    } else {
      EXPECT_TRUE(app.openedLinks().empty()) << c.url;
      EXPECT_EQ(Engine::Get().log.CountErrors(), 1u) << c.url;
    }
  }
  Engine::Reset();
}

// Outside headless runs the link reaches the launcher as one argument, untouched by any shell.
TEST(OpenLinkTest, WindowRunHandsTheLinkToTheLauncherAsOneArgument) {
  namespace fs = std::filesystem;
  // The process id keeps runs that go on at the same time out of each other's folder.
  const fs::path dir = fs::temp_directory_path() / ("cs_openlink_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  const fs::path out = dir / "args";
  {
    std::ofstream script(dir / "xdg-open");
    // The stub writes its argument count and first argument to a side file, then renames it, so
    // the polling loop can't read half a line.
    script << "#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > '" << out.string() << ".tmp' && mv '" << out.string()
           << ".tmp' '" << out.string() << "'\n";
  }
  fs::permissions(dir / "xdg-open", fs::perms::owner_all);
  const char* oldPath = std::getenv("PATH");
  // Copied, because setenv may invalidate the pointer from getenv. The old entries stay behind the
  // stub's folder, since the script needs mv.
  const std::string saved = oldPath ? oldPath : "";
  ::setenv("PATH", (dir.string() + ":" + saved).c_str(), 1);

  Engine::Reset();
  Engine::Get().headless = false;
  // A shell would run the parts in $( ) and backticks and split at &. ${IFS} stands for a space,
  // which the link rules refuse.
  const std::string url = "https://x/$(touch${IFS}pwned)&a=`id`";
  EXPECT_TRUE(AppServices::Get().OpenLink(url));
  std::string got;
  // The launcher runs on its own, so poll for up to 200 x 10 ms, about 2 s.
  for (int i = 0; i < 200 && got.empty(); ++i) {
    std::ifstream in(out);
    std::stringstream ss;
    ss << in.rdbuf();
    got = ss.str();
    if (got.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_EQ(got, "1|" + url);
  EXPECT_FALSE(fs::exists(dir / "pwned"));
  EXPECT_FALSE(fs::exists("pwned"));

  ::setenv("PATH", saved.c_str(), 1);
  fs::remove_all(dir);
  Engine::Reset();
}

// A relative PATH entry names whatever folder the game runs in: its xdg-open is never started.
TEST(OpenLinkTest, TheLauncherIsLookedUpOnlyInAbsolutePathEntries) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / ("cs_openlink_rel_" + std::to_string(::getpid()));
  for (const char* sub : {"here", "abs"}) {
    fs::create_directories(dir / sub);
    std::ofstream script(dir / sub / "xdg-open");
    script << "#!/bin/sh\n: > '" << (dir / sub).string() << "/ran'\n";  // no PATH needed
    script.close();
    fs::permissions(dir / sub / "xdg-open", fs::perms::owner_all);
  }
  const fs::path oldCwd = fs::current_path();
  // Makes the relative entry "here" lead to a real stub. It comes first in PATH, so a lookup that
  // accepted it would start that one.
  fs::current_path(dir);
  const char* oldPath = std::getenv("PATH");
  const std::string saved = oldPath ? oldPath : "";
  ::setenv("PATH", ("here:" + (dir / "abs").string()).c_str(), 1);

  Engine::Reset();
  Engine::Get().headless = false;
  EXPECT_TRUE(AppServices::Get().OpenLink("https://example.com/"));
  for (int i = 0; i < 200 && !fs::exists(dir / "abs" / "ran"); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_TRUE(fs::exists(dir / "abs" / "ran"));
  EXPECT_FALSE(fs::exists(dir / "here" / "ran"));

  ::setenv("PATH", saved.c_str(), 1);
  fs::current_path(oldCwd);
  fs::remove_all(dir);
  Engine::Reset();
}

TEST(OpenLinkTest, TargetFrameRate) {
  Engine::Reset();
  AppServices::Get().SetTargetFrameRate(60);
  EXPECT_EQ(Engine::Get().time.targetFrameRate, 60);
  // Zero is stored as -1.
  AppServices::Get().SetTargetFrameRate(0);
  EXPECT_EQ(AppServices::Get().targetFrameRate(), -1);
  Engine::Reset();
}

}  // namespace
