// Starts a virtual X display, runs the game with --screenshot and checks what it drew.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <stb_image.h>

#include "engine/save/SaveStore.h"

extern char** environ;

namespace {

// The HUD's top bar (the labels along the top edge) and a stretch of floor in the 3-D view, in
// pixels of the 1280x720 window; both the test room and the shop have them there.
struct Region {
  int x0, y0, x1, y1;
};
constexpr Region kHud{0, 0, 1280, 70};
constexpr Region kWorld{640, 560, 1000, 700};
// The test room's item picture (240 x 240 reference pixels at the top right).
constexpr Region kPicture{1100, 127, 1246, 273};

class VirtualDisplay {
 public:
  VirtualDisplay() {
    int fds[2];
    if (pipe(fds) != 0) return;
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_addclose(&fa, fds[0]);
    posix_spawn_file_actions_addopen(&fa, 2, "/dev/null", O_WRONLY, 0);
    std::string fd = std::to_string(fds[1]);
    // -displayfd picks a free display number and reports it once the server accepts clients.
    std::vector<std::string> args = {"Xvfb", "-displayfd", fd, "-screen", "0", "1280x720x24", "-nolisten", "tcp"};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    if (posix_spawnp(&pid_, "Xvfb", &fa, nullptr, argv.data(), environ) != 0) pid_ = 0;
    posix_spawn_file_actions_destroy(&fa);
    close(fds[1]);
    pollfd p{fds[0], POLLIN, 0};
    std::string num;
    while (pid_ && poll(&p, 1, 20000) > 0) {
      char c;
      if (read(fds[0], &c, 1) != 1 || c == '\n') break;
      num += c;
    }
    close(fds[0]);
    if (!num.empty()) display_ = ":" + num;
  }
  ~VirtualDisplay() {
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      waitpid(pid_, nullptr, 0);
    }
  }
  const std::string& display() const { return display_; }

 private:
  pid_t pid_ = 0;
  std::string display_;
};

// Runs the game on the display with its stderr in errPath; returns its exit code.
int RunGame(const std::string& display, const std::vector<std::string>& flags, const std::string& errPath) {
  std::vector<std::string> env = {"DISPLAY=" + display, "LIBGL_ALWAYS_SOFTWARE=1",
                                  // Mesa and D-Bus keep allocations to exit; our leaks are the unit tests' job.
                                  "ASAN_OPTIONS=detect_leaks=0",
                                  // No such driver: the same machine with no sound card, everywhere.
                                  "SDL_AUDIODRIVER=none"};
  for (char** e = environ; *e; ++e) {
    std::string s = *e;
    if (s.rfind("DISPLAY=", 0) != 0 && s.rfind("ASAN_OPTIONS=", 0) != 0 && s.rfind("SDL_AUDIODRIVER=", 0) != 0)
      env.push_back(s);
  }
  std::vector<std::string> args = {CS_BINARY};
  args.insert(args.end(), flags.begin(), flags.end());
  std::vector<char*> argv, envp;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  for (auto& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  posix_spawn_file_actions_t fa;
  posix_spawn_file_actions_init(&fa);
  posix_spawn_file_actions_addopen(&fa, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  pid_t pid = 0;
  const int rc = posix_spawn(&pid, CS_BINARY, &fa, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&fa);
  if (rc != 0) return -1;
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

struct Image {
  int w = 0, h = 0;
  std::vector<unsigned char> rgb;
  const unsigned char* At(int x, int y) const { return &rgb[(static_cast<size_t>(y) * w + x) * 3]; }
};

struct Stats {
  double mean[3] = {0, 0, 0};
  double spread = 0;  // mean distance of a pixel from the region's mean colour
  size_t colours = 0;
};

Stats Measure(const Image& img, Region r) {
  Stats s;
  std::set<int> distinct;
  double n = 0;
  for (int y = r.y0; y < r.y1; ++y)
    for (int x = r.x0; x < r.x1; ++x) {
      const unsigned char* p = img.At(x, y);
      for (int k = 0; k < 3; ++k) s.mean[k] += p[k];
      distinct.insert((p[0] >> 3) << 10 | (p[1] >> 3) << 5 | (p[2] >> 3));
      ++n;
    }
  for (double& m : s.mean) m /= n;
  for (int y = r.y0; y < r.y1; ++y)
    for (int x = r.x0; x < r.x1; ++x) {
      const unsigned char* p = img.At(x, y);
      double d = 0;
      for (int k = 0; k < 3; ++k) d += std::abs(p[k] - s.mean[k]);
      s.spread += d / n;
    }
  s.colours = distinct.size();
  return s;
}

// The share of horizontally neighbouring pixel pairs with a sharp step: text has many.
double EdgeDensity(const Image& img, Region r) {
  size_t edges = 0, pairs = 0;
  for (int y = r.y0; y < r.y1; ++y)
    for (int x = r.x0; x + 1 < r.x1; ++x) {
      const unsigned char* p = img.At(x, y);
      const unsigned char* q = img.At(x + 1, y);
      int d = std::abs(p[0] - q[0]) + std::abs(p[1] - q[1]) + std::abs(p[2] - q[2]);
      edges += d > 150;
      ++pairs;
    }
  return static_cast<double>(edges) / static_cast<double>(pairs);
}

// Mean per-pixel colour difference between two same-sized regions.
double Difference(const Image& img, Region a, Region b) {
  double sum = 0;
  int w = std::min(a.x1 - a.x0, b.x1 - b.x0), h = std::min(a.y1 - a.y0, b.y1 - b.y0);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const unsigned char* p = img.At(a.x0 + x, a.y0 + y);
      const unsigned char* q = img.At(b.x0 + x, b.y0 + y);
      for (int k = 0; k < 3; ++k) sum += std::abs(p[k] - q[k]);
    }
  return sum / (static_cast<double>(w) * h);
}

// Runs the game under a fresh virtual display with extra flags, takes frame `frames` and checks
// it shows a drawn world with the HUD over it.
// A returning player: the save already has the new-game marker, so the name panel stays away.
// Returns the frame for further checks.
Image CheckScreenshot(std::vector<std::string> flags, int frames, bool returningPlayer = false) {
  VirtualDisplay x;
  Image img;
  if (x.display().empty()) {
    ADD_FAILURE() << "Xvfb did not start (install xvfb)";
    return img;
  }
  auto dir = std::filesystem::temp_directory_path() / ("cs_smoke_" + std::to_string(getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  std::string png = (dir / "frame.png").string();
  std::string err = (dir / "stderr.txt").string();
  if (returningPlayer) {
    eng::SaveStore::SetFolder(dir / "save");
    eng::SaveStore::Save("Tutorial", false);
    eng::SaveStore::CloseAll();
  }
  flags.insert(flags.end(), {"--save-dir", (dir / "save").string(), "--screenshot", png, "--frames",
                             std::to_string(frames)});

  EXPECT_EQ(RunGame(x.display(), flags, err), 0);
  if (!std::filesystem::exists(png)) {
    ADD_FAILURE() << "no screenshot";
    return img;
  }
  // Without a sound device the game still runs, and says so once.
  std::ifstream errFile(err);
  std::string errText((std::istreambuf_iterator<char>(errFile)), std::istreambuf_iterator<char>());
  size_t first = errText.find("runs silent");
  EXPECT_NE(first, std::string::npos) << errText;
  EXPECT_EQ(errText.find("runs silent", first + 1), std::string::npos);

  int n = 0;
  unsigned char* data = stbi_load(png.c_str(), &img.w, &img.h, &n, 3);
  if (!data) {
    ADD_FAILURE() << "the screenshot does not read";
    return img;
  }
  img.rgb.assign(data, data + static_cast<size_t>(img.w) * img.h * 3);
  stbi_image_free(data);
  std::filesystem::remove_all(dir);
  if (img.w != 1280 || img.h != 720) {
    ADD_FAILURE() << "the screenshot is " << img.w << "x" << img.h;
    return img;
  }

  // Not blank: the whole frame has many colours and real contrast.
  Stats all = Measure(img, {0, 0, img.w, img.h});
  EXPECT_GT(all.colours, 50u);
  EXPECT_GT(all.spread, 20.0);
  // The floor was drawn: neither the clear colour (the default sky) nor black.
  Stats world = Measure(img, kWorld);
  auto far = [&](double r, double g, double b) {
    return std::abs(world.mean[0] - r) + std::abs(world.mean[1] - g) + std::abs(world.mean[2] - b);
  };
  EXPECT_GT(far(0.55 * 255, 0.70 * 255, 0.85 * 255), 40.0);
  EXPECT_GT(far(0, 0, 0), 60.0);
  // The HUD bar holds text over the view: sharp glyph edges, and colours unlike the floor's.
  Stats hud = Measure(img, kHud);
  EXPECT_GT(hud.colours, 10u);
  EXPECT_GT(EdgeDensity(img, kHud), 0.004) << "no text in the HUD bar";
  EXPECT_GT(Difference(img, kHud, kWorld), 30.0);
  return img;
}

// The test room also shows an item's picture, drawn from its own model: not a flat colour.
TEST(WindowSmokeTest, TestRoomShowsTheLitRoomAndTheHud) {
  const Image img = CheckScreenshot({"--scene", "TestRoom"}, 5);
  if (img.rgb.empty()) return;
  const Stats picture = Measure(img, kPicture);
  EXPECT_GT(picture.colours, 20u) << "the item picture is a flat colour";
  EXPECT_GT(picture.spread, 15.0);
}

// The game as a returning player starts it: the loading screen (a second), the shop under its
// loading overlay (5 s), then the shop and its HUD.
TEST(WindowSmokeTest, GameStartsIntoTheShopWithItsHud) { CheckScreenshot({}, 420, true); }

}  // namespace
