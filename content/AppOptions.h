#pragma once
// The executable's command line, parsed apart from running it so that tests can check it.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace content {

struct AppOptions {
  bool headless = false;
  double seconds = 0.0;  // game time a headless run lasts
  std::string saveDir;   // empty: the per-user data folder
  std::optional<uint64_t> seed;
  std::string scene;           // empty: DefaultSceneName()
  std::string script;          // a headless script run of the shop
  std::string screenshotPath;  // the window writes frame `frames` here, then exits
  int frames = 0;
};

struct ParsedOptions {
  AppOptions options;
  std::string error;  // what is wrong with the line; empty when it is good
  bool ok() const { return error.empty(); }
};

// args without the program name.
ParsedOptions ParseAppOptions(const std::vector<std::string>& args);
const char* AppUsage();

// "Start" when it is registered, otherwise the first scene registered; empty when none is.
std::string DefaultSceneName();

inline constexpr float kHeadlessFrameTime = 1.0f / 60.0f;
// Frames of kHeadlessFrameTime that make up the given game time.
uint64_t HeadlessFrameCount(double seconds);

}  // namespace content
