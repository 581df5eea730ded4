#pragma once
// Templates of the shop content, built once per engine: the toast and one model per catalogue
// item ("Item <name>").
#include "content/ContentData.h"

namespace content {

void BuildTemplates(const ContentData& data);
// The stock box ("StockBox") and the big dust puff ("DustBig").
void BuildStockTemplates();

}  // namespace content
