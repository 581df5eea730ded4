#pragma once
// The game with no window: a scene run for a stretch of game time at the fixed frame time.
#include <string>

namespace content {

// Loads the scene into the current engine and runs it for the given game time. Returns the
// process exit code (0).
int RunHeadless(const std::string& scene, double seconds);

}  // namespace content
