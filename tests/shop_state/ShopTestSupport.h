#pragma once
// Shared by the shop-state tests: writing a save before a run starts, and reading the scene.
#include <filesystem>
#include <functional>
#include <string>

#include "content/harness/Harness.h"
#include "engine/save/SaveStore.h"
#include "engine/ui/Text.h"

// Writes into the save folder as an earlier run of the program would have.
inline void WriteSave(const std::filesystem::path& dir, const std::function<void()>& fill) {
  eng::Engine::Reset();
  eng::SaveStore::SetFolder(dir);
  fill();
  eng::SaveStore::CloseAll();
}

inline std::string LabelText(const std::string& objectName) {
  eng::GameObject* g = eng::E().Find(objectName, true);
  eng::Text* t = g ? g->GetComponent<eng::Text>() : nullptr;
  return t ? t->text : std::string("<no label " + objectName + ">");
}

inline bool Shown(const std::string& objectName) {
  eng::GameObject* g = eng::E().Find(objectName, true);
  return g && g->activeInHierarchy();
}

inline bool ErrorsContain(const Harness& h, const std::string& fragment) {
  for (const std::string& e : h.Errors())
    if (e.find(fragment) != std::string::npos) return true;
  return false;
}

// Where a player stands to reach the computer's screen on the desk by the left wall.
inline const glm::vec3 kAtComputerDesk{-4.3f, 0.0f, -3.0f};

// The computer opens only from its screen: step up to the desk and tap it with Interact, as a
// player does. The tap's action runs a moment later, hence the frames.
inline bool TapComputer(Harness& h) {
  if (!h.Teleport(kAtComputerDesk)) return false;
  h.Frames(1);
  if (!h.Tap("ComputerSwitch")) return false;
  h.Frames(2);
  if (!Shown("ComputerUI")) h.error = "the tapped computer shows no ordering screen";
  return Shown("ComputerUI");
}

// The same steps in a script.
inline const std::string kTapComputerLines = "teleport -4.3 0 -3\nframes 1\ntap ComputerSwitch\nframes 2\n";
