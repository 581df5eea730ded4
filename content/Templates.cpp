/*
 * Builds the shop's templates in a fixed order, with the "Toast" template doubling as the mark
 * that the main batch is already there. The furniture boxes and order templates are asked for on
 * every call, the batch in the middle runs only while that mark is absent, and the ghosts are
 * linked last because they need the shelf units.
 */
#include "content/Templates.h"

#include "content/ItemModels.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "shop_state/Toast.h"

namespace content {

namespace {

// One toast: a dark strip with its label, laid out by the container's ToastStack.
void BuildToastTemplate() {
  eng::Engine& e = eng::E();
  eng::GameObject* toast = e.CreateTemplate("Toast");
  toast->AddComponent<eng::RectTransform>()->Place({0.5f, 0.0f}, {0.0f, 0.0f}, {780.0f, 60.0f});
  // Top centre, so the strip hangs down from its anchor point.
  toast->GetComponent<eng::RectTransform>()->pivot = {0.5f, 0.0f};
  toast->AddComponent<Toast>();
  eng::GameObject* panel = e.CreateObject("Panel", toast);
  panel->AddComponent<eng::RectTransform>()->Stretch();
  panel->AddComponent<eng::Image>()->color = {0.08f, 0.09f, 0.12f, 0.95f};
  eng::GameObject* label = e.CreateObject("Label", panel);
  label->AddComponent<eng::RectTransform>()->Stretch();
  eng::Text* text = label->AddComponent<eng::Text>();
  text->fontSize = 34.0f;
  text->color = eng::Color::White();
}

void BuildItemModels(const ContentData& data) {
  // Entries typed "Furnitures" get no item model here; the comparison is exact, so the catalogue
  // must keep this spelling.
  for (const CatalogueEntry& c : data.catalogue.entries)
    if (c.data.ItemType != "Furnitures") BuildItemModel(c);
}

}  // namespace

void BuildTemplates(const ContentData& data) {
  BuildFurnitureBoxTemplates();
  BuildOrderTemplates();
  if (!eng::E().FindTemplate("Toast")) {  // once per engine
    BuildToastTemplate();
    BuildItemModels(data);
    BuildStockTemplates();
    BuildShelfUnitTemplates();
    BuildSideCashierTemplate();
    BuildVendingMachineTemplate();
  }
  LinkFurnitureGhosts();
}

}  // namespace content
