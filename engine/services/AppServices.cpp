#include "engine/services/AppServices.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>

#include "engine/services/LinkRules.h"

namespace eng {

namespace {

// The launcher's full path, looked up before forking so the child only calls exec. Only
// absolute PATH entries count: a relative one would run whatever xdg-open the working folder holds.
std::string FindLauncher() {
  const char* path = std::getenv("PATH");
  std::string_view dirs = path ? path : "/usr/local/bin:/usr/bin:/bin";
  while (!dirs.empty()) {
    const size_t colon = dirs.find(':');
    std::string dir(dirs.substr(0, colon));
    dirs = colon == std::string_view::npos ? std::string_view{} : dirs.substr(colon + 1);
    if (dir.empty() || dir.front() != '/') continue;
    std::string full = dir + "/xdg-open";
    if (access(full.c_str(), X_OK) == 0) return full;
  }
  return {};
}

bool Launch(const std::string& url) {
  const std::string launcher = FindLauncher();
  if (launcher.empty()) {
    Log::Error("OpenLink: xdg-open was not found");
    return false;
  }
  const char* argv[] = {launcher.c_str(), url.c_str(), nullptr};
  // Fork twice so the browser is never our child to reap.
  const pid_t child = fork();
  if (child < 0) {
    Log::Error("OpenLink: fork failed");
    return false;
  }
  if (child == 0) {
    const pid_t grandchild = fork();
    if (grandchild == 0) {
      execv(argv[0], const_cast<char* const*>(argv));
      _exit(127);
    }
    _exit(grandchild < 0 ? 1 : 0);
  }
  int status = 0;
  while (waitpid(child, &status, 0) < 0)
    if (errno != EINTR) return true;  // reaped elsewhere; the launch itself went ahead
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    Log::Error("OpenLink: the launcher could not be started");
    return false;
  }
  return true;
}

}  // namespace

bool AppServices::OpenLink(std::string_view url) {
  if (!IsOpenableLink(url)) {
    Log::Error("OpenLink: refused a link that is not http or https");
    return false;
  }
  opened_.emplace_back(url);
  if (Engine::Get().headless) return true;
  return Launch(opened_.back());
}

void AppServices::SetTargetFrameRate(int fps) { Engine::Get().time.targetFrameRate = fps > 0 ? fps : -1; }
int AppServices::targetFrameRate() const { return Engine::Get().time.targetFrameRate; }

}  // namespace eng
