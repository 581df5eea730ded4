#pragma once
// The item models of the catalogue ("Item <name>"), built from a few primitives by shape.
#include <string>
#include <vector>

#include "content/CatalogueFile.h"

namespace content {

// The shapes a catalogue entry may name; "box" when it names none.
const std::vector<std::string>& ItemShapes();
void BuildItemModel(const CatalogueEntry& entry);

}  // namespace content
