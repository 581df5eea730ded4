// Helpers of bench/window_bench.sh.
//   window_bench_tool first-frame CMD [ARGS...]
//     starts CMD and prints the milliseconds until it says "first frame presented" on stderr
//     (the game under CS_FRAME_STATS, or bare_window); its other stderr lines pass through.
//   window_bench_tool place-boxes SAVE_DIR COUNT
//     keeps the first COUNT stock boxes of a saved shop and lays them out in a block in front of
//     the player's start, so that all of them are in view when the shop loads.
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/ads/AdService.h"
#include "engine/save/SaveStore.h"

extern char** environ;

namespace {

int FirstFrame(char** cmd) {
  int fds[2];
  if (pipe(fds) != 0) return 1;
  posix_spawn_file_actions_t fa;
  posix_spawn_file_actions_init(&fa);
  posix_spawn_file_actions_adddup2(&fa, fds[1], 2);
  posix_spawn_file_actions_addclose(&fa, fds[0]);
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  const int rc = posix_spawnp(&pid, cmd[0], &fa, nullptr, cmd, environ);
  posix_spawn_file_actions_destroy(&fa);
  close(fds[1]);
  if (rc != 0) {
    std::fprintf(stderr, "window_bench_tool: cannot start %s\n", cmd[0]);
    return 1;
  }
  double ms = -1.0;
  std::string line;
  char c;
  while (read(fds[0], &c, 1) == 1) {
    if (c != '\n') {
      line += c;
      continue;
    }
    if (ms < 0.0 && line.find("first frame presented") != std::string::npos)
      ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    else if (line.find("frame stats") != std::string::npos || line.find("error") != std::string::npos)
      std::fprintf(stderr, "%s\n", line.c_str());
    line.clear();
  }
  close(fds[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  if (ms < 0.0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    std::fprintf(stderr, "window_bench_tool: %s presented no frame\n", cmd[0]);
    return 1;
  }
  std::printf("%.1f\n", ms);
  return 0;
}

// The player starts at (0, 0, 3) looking along -Z; the block stands 3.5 to 5.5 m ahead of it,
// eight boxes wide, five deep, as high as it takes, a finger's width apart.
int PlaceBoxes(const char* dir, size_t count) {
  eng::SaveStore::SetFolder(dir);
  auto ids = eng::SaveStore::LoadOr<std::vector<std::string>>("prefabData", {});
  if (ids.size() < count) {
    std::fprintf(stderr, "window_bench_tool: the save holds %zu boxes, not %zu\n", ids.size(), count);
    return 1;
  }
  ids.resize(count);
  eng::SaveStore::Save("prefabData", ids);
  for (size_t i = 0; i < ids.size(); ++i) {
    const float col = static_cast<float>(i % 8), row = static_cast<float>((i / 8) % 5), level = static_cast<float>(i / 40);
    eng::SaveStore::Save(ids[i] + "pos", glm::vec3(-2.3f + col * 0.66f, 0.18f + level * 0.37f, -0.6f - row * 0.5f));
  }
  // A returning player has answered the ads consent form, which would cover the view.
  eng::SaveStore::Save("decision", std::string("decline"), eng::AdService::kConsentFile);
  eng::SaveStore::CloseAll();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 3 && std::strcmp(argv[1], "first-frame") == 0) return FirstFrame(argv + 2);
  if (argc == 4 && std::strcmp(argv[1], "place-boxes") == 0)
    return PlaceBoxes(argv[2], static_cast<size_t>(std::strtoul(argv[3], nullptr, 10)));
  std::fprintf(stderr, "usage: window_bench_tool first-frame CMD [ARGS...] | place-boxes SAVE_DIR COUNT\n");
  return 2;
}
