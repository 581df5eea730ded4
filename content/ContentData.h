#pragma once
// The content read from the data files at start (the catalogue and the tuning values) and the
// templates built from it, which live for the whole run.
#include <filesystem>
#include <string>
#include <vector>

#include "content/CatalogueFile.h"
#include "content/TuningFile.h"
#include "shop_state/DataCreator.h"

namespace content {

struct ContentData {
  CatalogueFile catalogue;
  TuningFile tuning;
  DataCreator itemData;  // the catalogue asset the scene's hub points at
  std::vector<std::string> errors;
  bool loaded = false;
};

// Reads catalogue.json and tuning.json from the folder (the source tree's content/data unless
// given). Returns false with the problems in Data().errors; the game does not start then.
bool LoadData(const std::filesystem::path& folder = {});
// The data, read on first use when LoadData was not called.
ContentData& Data();

// The templates of the current engine (toast, item models), built once per engine; also points
// the catalogue's ModellItem entries at them.
void EnsureTemplates();

}  // namespace content
