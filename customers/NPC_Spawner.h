#pragma once
// Brings customers, one at a time from a random template at a random spawn point: the first 16 s
// after the spawner's first frame (11 s in an expanded shop), then every 26 s (21 s). It holds
// while more than five customers are inside and once the day has ended. It never looks at
// whether the shop is open. Content it cannot use (no template, spawn point, window spot or
// exit) is reported once at its first frame and nobody comes.
#include <vector>

#include "engine/core/Engine.h"

class NPC_Spawner : public eng::Behaviour<NPC_Spawner> {
 public:
  static constexpr float kFirstWait = 1.0f;
  static constexpr float kWait = 15.0f;
  static constexpr float kWaitExpanded = 10.0f;
  static constexpr float kAfterSpawn = 10.0f;
  static constexpr int kMaxInside = 5;

  std::vector<eng::ObjRef> NPC;     // the customer templates
  float waitTime = 0.0f;
  std::vector<eng::ObjRef> Spawns;  // the point at index 1 sends its customers to spots 7 and 8

  // For the harness: customers made so far, the game time of the next one (negative while it
  // holds or has stopped) and why it holds ("crowd", "dayEnded", "content" or empty).
  int spawned = 0;
  double nextSpawnAt = -1.0;
  const char* holding = "";

  // Empty when the scene gives what customers need, else what is missing.
  std::string ContentProblem() const;

  void Start() override;

 private:
  eng::Routine SpawnNPC();
  void SpawnOne();
};
