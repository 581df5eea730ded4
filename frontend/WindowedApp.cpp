#include "frontend/WindowedApp.h"

#include <algorithm>

#include <SDL.h>
#include <imgui.h>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/input/TouchInput.h"
#include "frontend/AudioOutput.h"
#include "frontend/FramePacer.h"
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
  int frame = 0;
  bool running = true;
  while (running) {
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
    engine.Frame(dt);
    audio.Sync(eng::AudioSystem::Get(), engine.time.realtime);

    const int w = window.width(), h = window.height();
    scene.Render(w, h);
    scene.Present(w, h);
    icons.Update();
    glViewport(0, 0, w, h);
    imgui.NewFrame(w, h);
    ImDrawList* dl = ImGui::GetBackgroundDrawList();
    DrawWorldTexts(dl, imgui.fonts(), scene, w, h);
    if (eng::TouchInput::Get().controlsShown) DrawTouchControls(dl, input.controls());
    DrawUi(dl, imgui.fonts(), UiScale::ForWindow(w, h), input.pointerView(), engine.time.realtime, &icons);
    imgui.Render();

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
    if (!capture) pacer.Wait(target > 0 ? target : synced ? 0 : 60);
  }
  return 0;
}

}  // namespace fe
