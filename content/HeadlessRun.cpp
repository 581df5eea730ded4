/*
 * Sets the engine headless before the scene loads, then steps a frame count computed once from the
 * seconds asked for.
 */
#include "content/HeadlessRun.h"

#include "content/AppOptions.h"
#include "engine/core/Engine.h"

namespace content {

int RunHeadless(const std::string& scene, double seconds) {
  eng::Engine& e = eng::Engine::Get();
  e.headless = true;
  e.LoadSceneNow(scene);
  const uint64_t frames = HeadlessFrameCount(seconds);
  for (uint64_t i = 0; i < frames; ++i) e.Frame(kHeadlessFrameTime);
  return 0;
}

}  // namespace content
