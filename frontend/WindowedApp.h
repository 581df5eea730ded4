#pragma once
// The windowed game: opens the window, then each frame feeds input to the engine, runs the
// engine's frame, plays its sounds and draws the 3-D view, the world texts and the HUD.
#include <string>

namespace fe {

struct WindowedOptions {
  std::string scene;           // loaded at start
  std::string screenshotPath;  // when set: write frame `frames` as a PNG, then exit
  int frames = 0;
  int width = 1280;
  int height = 720;
};

// Returns the process exit code: 0, or 1 when the window cannot start.
int RunWindowed(const WindowedOptions& options);

}  // namespace fe
