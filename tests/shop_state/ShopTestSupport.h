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
