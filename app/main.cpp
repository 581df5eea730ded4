#include <charconv>
#include <cstdio>
#include <cstring>
#include <string>

#include "content/TestRoomScene.h"
#include "engine/core/Engine.h"
#include "frontend/WindowedApp.h"

int main(int argc, char** argv) {
  fe::WindowedOptions opt;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--screenshot" && i + 1 < argc) {
      opt.screenshotPath = argv[++i];
    } else if (a == "--frames" && i + 1 < argc) {
      const char* s = argv[++i];
      auto r = std::from_chars(s, s + std::strlen(s), opt.frames);
      if (r.ec != std::errc() || *r.ptr || opt.frames < 1) {
        std::fprintf(stderr, "--frames needs a whole number of at least 1\n");
        return 2;
      }
    } else {
      std::fprintf(stderr, "unknown flag %s\n", a.c_str());
      return 2;
    }
  }
  eng::Engine::Reset();
  content::RegisterTestRoomScene();
  opt.scene = content::kTestRoomScene;
  return fe::RunWindowed(opt);
}
