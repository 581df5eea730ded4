#include "frontend/WindowedApp.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <SDL.h>
#include <imgui.h>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/input/TouchInput.h"
#include "frontend/AudioOutput.h"
#include "frontend/FramePacer.h"
#include "frontend/FrameStats.h"
#include "frontend/ImGuiLayer.h"
#include "frontend/ItemIcons.h"
#include "frontend/SceneRenderer.h"
#include "frontend/Screenshot.h"
#include "frontend/TouchOverlay.h"
#include "frontend/UiDrawer.h"
#include "frontend/Window.h"
#include "frontend/WindowInput.h"
#include "frontend/WorldTextDrawer.h"

namespace fe {
namespace {

// A benchmark's switches. CS_FRAME_STATS=N: say on stderr when the first frame is presented,
// time N frames, then print their timings and exit. CS_FRAME_STATS_WARMUP=S: leave out the
// frames of the first S seconds (a scene's loading screen). 0 when unset or not a number above 0.
int EnvCount(const char* name) {
  const char* v = std::getenv(name);
  int n = 0;
  if (!v || std::from_chars(v, v + std::strlen(v), n).ec != std::errc()) return 0;
  return std::max(n, 0);
}

double Ms(uint64_t ticks) { return 1000.0 * static_cast<double>(ticks) / static_cast<double>(SDL_GetPerformanceFrequency()); }

}  // namespace

int RunWindowed(const WindowedOptions& opt) {
  const bool capture = !opt.screenshotPath.empty();
  eng::Engine& engine = eng::Engine::Get();
  engine.headless = false;

  // Shut SDL down on every way out, after the window and GL objects below are gone.
  struct SdlQuit {
    ~SdlQuit() { SDL_Quit(); }
  } sdlQuit;
  Window window;
  // Vsync would tie a capture run to the display; the pacer honours the target frame rate.
  if (!window.Open("Corner Shop", opt.width, opt.height, false)) return 1;
  SceneRenderer scene;
  if (!scene.Init()) return 1;
  ImGuiLayer imgui;
  if (!imgui.Init(window.sdl(), window.context())) return 1;
  ItemIcons icons;
  if (!icons.Init()) return 1;

  AudioOutput audio;
  audio.Open();
  WindowInput input;

  if (!opt.scene.empty()) engine.LoadSceneNow(opt.scene);

  FramePacer pacer;
  const int statsFrames = capture ? 0 : EnvCount("CS_FRAME_STATS");
  const double warmupMs = 1000.0 * EnvCount("CS_FRAME_STATS_WARMUP");
  FrameStats stats;
  uint64_t firstPresent = 0, lastPresent = 0;
  int frame = 0;
  bool running = true;
  while (running) {
    const uint64_t frameStart = SDL_GetPerformanceCounter();
    input.Begin(window.sdl(), window.width(), window.height());
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
      imgui.ProcessEvent(e);
      if (e.type == SDL_QUIT) running = false;
      if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_F11 && !e.key.repeat) window.ToggleFullscreen();
      input.Handle(e);
    }
    input.Apply();
    const float dt = capture ? 1.0f / 60.0f : pacer.FrameTime();
    uint64_t t0 = SDL_GetPerformanceCounter();
    engine.Frame(dt);
    uint64_t t1 = SDL_GetPerformanceCounter();
    audio.Sync(eng::AudioSystem::Get(), engine.time.realtime);

    const int w = window.width(), h = window.height();
    scene.Render(w, h);
    scene.Present(w, h);
    uint64_t t2 = SDL_GetPerformanceCounter();
    icons.Update();
    glViewport(0, 0, w, h);
    imgui.NewFrame(w, h);
    ImDrawList* dl = ImGui::GetBackgroundDrawList();
    DrawWorldTexts(dl, imgui.fonts(), scene, w, h);
    if (eng::TouchInput::Get().controlsShown && eng::TouchInput::Get().stickShown) DrawTouchControls(dl, input.controls());
    DrawUi(dl, imgui.fonts(), UiScale::ForWindow(w, h), input.pointerView(), engine.time.realtime, &icons);
    uint64_t t3 = SDL_GetPerformanceCounter();
    imgui.Render();
    uint64_t t4 = SDL_GetPerformanceCounter();

    ++frame;
    if (capture && frame >= std::max(1, opt.frames)) {
      bool ok = WriteScreenshot(opt.screenshotPath, w, h);
      return ok ? 0 : 1;
    }
    // With no target the display's refresh paces the game; without vsync, 60 a second.
    const int target = engine.time.targetFrameRate;
    const bool synced = !capture && target <= 0 && window.SetVsync(true);
    if (capture || target > 0) window.SetVsync(false);
    window.Swap();
    uint64_t t5 = SDL_GetPerformanceCounter();
    static double acc[5] = {0,0,0,0,0}; static int nacc = 0;
    if (frame > 400) { acc[0] += Ms(t1-t0); acc[1] += Ms(t2-t1); acc[2] += Ms(t3-t2); acc[3] += Ms(t4-t3); acc[4] += Ms(t5-t4); ++nacc; }
    if (nacc && frame % 100 == 0) std::fprintf(stderr, "sect frame %.2f scene %.2f ui %.2f imgui %.2f swap %.2f\n", acc[0]/nacc, acc[1]/nacc, acc[2]/nacc, acc[3]/nacc, acc[4]/nacc);
    if (statsFrames > 0) {
      const uint64_t now = SDL_GetPerformanceCounter();
      if (frame == 1) {
        std::fprintf(stderr, "frame stats: first frame presented\n");
        firstPresent = now;
      } else if (Ms(lastPresent - firstPresent) >= warmupMs) {
        stats.Add(Ms(now - lastPresent), Ms(now - frameStart));
      }
      lastPresent = now;
      if (stats.frames() + 1 >= static_cast<size_t>(statsFrames)) {
        std::fprintf(stderr, "frame stats: %s\n", stats.Summary().c_str());
        return 0;
      }
    }
    if (!capture) pacer.Wait(target > 0 ? target : synced ? 0 : 60);
  }
  return 0;
}

}  // namespace fe
