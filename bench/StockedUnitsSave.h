#pragma once
// Writes shelf units into the open save as the game saves them: shelvings and single shelves by
// turns, every slot stocked with Cookies at 2.5, and the fixture list. `at(i)` places unit i.
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Guid.h"
#include "engine/save/SaveStore.h"

inline void SaveStockedUnits(int units, const std::function<glm::vec3(int)>& at) {
  using eng::SaveStore;
  std::vector<std::string> ids;
  for (int i = 0; i < units; ++i) {
    const bool shelving = i % 2 == 0;
    const std::string id = eng::NewGuid();
    ids.push_back(id);
    SaveStore::Save(id + "myType", std::string(shelving ? "Shelving - Prefab" : "Shelf - Single"));
    SaveStore::Save(id + "pos", at(i));
    SaveStore::Save(id + "rot", glm::quat(1, 0, 0, 0));
    const int bars = shelving ? 6 : 3, slots = shelving ? 6 : 5;
    for (int b = 0; b < bars; ++b)
      for (int s = 0; s < slots; ++s) {
        const std::string key = id + "B" + std::to_string(b) + "S" + std::to_string(s);
        SaveStore::Save(key, std::string("Cookies"), "shelfSlot.es3");
        SaveStore::Save(key + "_currentPrice", 2.5f, "shelfSlot.es3");
      }
  }
  SaveStore::Save("shelfData", ids);
}

// Shelvings and single shelves by turns in rows over the expanded shop, every slot stocked.
inline void WriteStockedShop(const std::filesystem::path& dir, int units) {
  eng::Engine::Reset().log.echo = false;
  eng::SaveStore::SetFolder(dir);
  eng::SaveStore::Save("Tutorial", false);
  eng::SaveStore::Save("ShopExpanded", true);
  eng::SaveStore::Save("ShopExpandedLV2", true);
  SaveStockedUnits(units, [](int i) { return glm::vec3(-4.5f + float(i % 8) * 2.1f, 0.0f, 1.5f - float(i / 8) * 3.0f); });
  eng::SaveStore::CloseAll();
}

struct TempDir {
  std::filesystem::path path;
  TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "cs-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    path = pattern;
  }
  ~TempDir() {
    eng::SaveStore::CloseAll();
    std::filesystem::remove_all(path);
  }
};

