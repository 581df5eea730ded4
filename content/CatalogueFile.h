#pragma once
// Reads the item catalogue from its JSON data file and checks it: every problem is reported with
// the entry's index and name, and a catalogue with any problem is not used.
#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "shop_state/DataCreator.h"

struct CatalogueEntry {
  ItemClassData data;
  std::string model;              // template name of the model ("Item <name>" when not given)
  std::array<float, 3> color{};   // the built item model's colour
  std::array<float, 3> size{};    // and size, in metres
  std::string shape = "box";      // its shape, one of content::ItemShapes()
};

struct CatalogueFile {
  std::vector<CatalogueEntry> entries;
  std::vector<std::string> errors;

  static CatalogueFile Read(const std::filesystem::path& path);
  static CatalogueFile Parse(const std::string& text, const std::string& source);
};
