/*
 * Reads both data files into a local ContentData and moves it into one global that Data hands out
 * by reference. EnsureTemplates then builds the templates and points each item at its model,
 * relying on the item list and the catalogue entries sharing their indices.
 */
#include "content/ContentData.h"

#include "content/Templates.h"
#include "engine/core/Engine.h"

#ifndef CS_DATA_DIR
#define CS_DATA_DIR "content/data"
#endif

namespace content {

namespace {
ContentData g_data;
}

bool LoadData(const std::filesystem::path& folder) {
  const std::filesystem::path dir = folder.empty() ? std::filesystem::path(CS_DATA_DIR) : folder;
  ContentData d;
  d.catalogue = CatalogueFile::Read(dir / "catalogue.json");
  d.tuning = TuningFile::Read(dir / "tuning.json");
  d.errors = d.catalogue.errors;
  d.errors.insert(d.errors.end(), d.tuning.errors.begin(), d.tuning.errors.end());
  // One problem in either file leaves the item list empty, so no partly valid catalogue is used.
  if (d.errors.empty())
    for (const CatalogueEntry& c : d.catalogue.entries) d.itemData.itemDataList.push_back(c.data);
  // Set after a failed read too, so Data does not read the files and log the errors again on each
  // call.
  d.loaded = true;
  g_data = std::move(d);
  return g_data.errors.empty();
}

ContentData& Data() {
  if (!g_data.loaded && !LoadData())
    for (const std::string& e : g_data.errors) eng::Log::Error("Content: " + e);
  return g_data;
}

void EnsureTemplates() {
  ContentData& d = Data();
  BuildTemplates(d);
  // The catalogue points at the current engine's templates; furniture-box templates join as
  // their builders land, until then the entry has no model.
  for (size_t i = 0; i < d.itemData.itemDataList.size() && i < d.catalogue.entries.size(); ++i)
    d.itemData.itemDataList[i].ModellItem = eng::E().FindTemplate(d.catalogue.entries[i].model);
}

}  // namespace content
