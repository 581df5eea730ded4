// The cornershop executable: the window by default, or a headless run, a screenshot or a script.
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>
#include <vector>

#include "content/AppOptions.h"
#include "content/ContentData.h"
#include "content/HeadlessRun.h"
#include "content/ShopScene.h"
#include "content/TestRoomScene.h"
#include "content/harness/Script.h"
#include "engine/core/Engine.h"
#include "engine/core/Entropy.h"
#include "engine/save/SaveStore.h"
#include "frontend/WindowedApp.h"

namespace {

int Refuse(const std::string& why) {
  std::fprintf(stderr, "cornershop: %s\n%s", why.c_str(), content::AppUsage());
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  const content::ParsedOptions parsed = content::ParseAppOptions(std::vector<std::string>(argv + 1, argv + argc));
  if (!parsed.ok()) return Refuse(parsed.error);
  const content::AppOptions& o = parsed.options;

  if (!o.saveDir.empty()) {
    std::error_code ec;
    std::filesystem::create_directories(o.saveDir, ec);
    if (!std::filesystem::is_directory(o.saveDir)) return Refuse("--save-dir: cannot use the folder " + o.saveDir);
  }

  // The content's data files are checked before anything starts: a damaged file is named, not run.
  if (!content::LoadData()) {
    for (const std::string& e : content::Data().errors) std::fprintf(stderr, "cornershop: %s\n", e.c_str());
    return 1;
  }

  if (!o.script.empty()) {
    HarnessOptions h;
    h.saveDir = o.saveDir;
    h.seed = o.seed;  // none: from entropy
    h.frameTime = content::kHeadlessFrameTime;
    StopOnSignals();
    return RunScript(o.script, h, std::cout, std::cerr);
  }

  eng::Engine& e = eng::Engine::Reset();
  content::RegisterTestRoomScene();
  content::RegisterShopScenes();
  const std::string scene = o.scene.empty() ? content::DefaultSceneName() : o.scene;
  if (!eng::Engine::HasScene(scene)) {
    std::string known;
    for (const std::string& n : eng::Engine::SceneNames()) known += (known.empty() ? "" : ", ") + n;
    return Refuse("--scene: no scene named \"" + scene + "\" (scenes: " + known + ")");
  }
  e.random.Seed(o.seed ? *o.seed : eng::EntropyBits());  // --seed repeats a run; without it two launches differ
  if (!o.saveDir.empty()) eng::SaveStore::SetFolder(o.saveDir);

  // Closing the store checkpoints its files, so the next start opens them without a log to replay.
  if (o.headless) {
    const int code = content::RunHeadless(scene, o.seconds);
    eng::SaveStore::CloseAll();
    return code;
  }

  fe::WindowedOptions w;
  w.scene = scene;
  w.screenshotPath = o.screenshotPath;
  w.frames = o.frames;
  const int code = fe::RunWindowed(w);
  eng::SaveStore::CloseAll();
  return code;
}
