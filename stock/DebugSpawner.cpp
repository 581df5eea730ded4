/*
 * Backs a debug panel that delivers boxes, adds money and places fixtures without the normal
 * purchase steps. Each action checks its inputs and the scene first, and reports the outcome
 * through Result, which logs it and shows it on the panel. Fixtures go two ways: Ghost starts a
 * placement the player finishes, while PlaceShelfUnit poses the ghost itself and completes the
 * placement at once.
 */
#include "stock/DebugSpawner.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <vector>

#include "engine/core/Numbers.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "shop_state/DataCreator.h"
#include "shop_state/SaveGameData.h"
#include "stock/ItemSpecification.h"
#include "stock/ShelfDataHolder.h"
#include "stock/ShopFeedback.h"
#include "stock/SpawnBox.h"

namespace {

// Edit distance on bytes, letters compared without case, so "cola" and "Mlik" find their item.
size_t Distance(const std::string& a, const std::string& b) {
  // One row is reused: before pass i, row[j] is the distance from the first i - 1 bytes of a to
  // the first j of b. diagonal saves the value about to be overwritten, which a substitution
  // needs. "Mlik" against "Milk" costs 2, as swapped letters count as two substitutions.
  std::vector<size_t> row(b.size() + 1);
  for (size_t j = 0; j <= b.size(); ++j) row[j] = j;
  for (size_t i = 1; i <= a.size(); ++i) {
    size_t diagonal = row[0];
    row[0] = i;
    for (size_t j = 1; j <= b.size(); ++j) {
      // The cast matters for bytes above 127: tolower is undefined for negative values.
      const bool same = std::tolower((unsigned char)a[i - 1]) == std::tolower((unsigned char)b[j - 1]);
      const size_t next = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (same ? 0 : 1)});
      diagonal = row[j];
      row[j] = next;
    }
  }
  return row[b.size()];
}

// The catalogue id nearest to a refused one, or empty when none is near enough to be meant.
std::string ClosestId(const DataCreator& catalogue, const std::string& typed) {
  std::string best;
  // The limit is exclusive. Four typed letters allow a distance of 2, twelve allow 4. On a tie the
  // earlier catalogue entry stays.
  size_t bestDistance = std::max<size_t>(2, typed.size() / 3) + 1;
  for (const ItemClassData& item : catalogue.itemDataList) {
    const size_t d = Distance(typed, item.ItemNameENG);
    if (d < bestDistance) {
      bestDistance = d;
      best = item.ItemNameENG;
    }
  }
  return best;
}

}  // namespace

void DebugSpawner::Start() {
  if (eng::InputField* f = itemInput.get()) f->onValueChanged.AddListener([this](std::string) { UpdateButtonVisibility(); }, this);
  if (eng::InputField* f = amountInput.get())
    f->onValueChanged.AddListener([this](std::string) { UpdateButtonVisibility(); }, this);
  // Sets the button for whatever the fields hold before the first edit.
  UpdateButtonVisibility();
}

void DebugSpawner::UpdateButtonVisibility() {
  const eng::InputField* item = itemInput.get();
  const eng::InputField* amount = amountInput.get();
  // A missing field counts as empty, which keeps the button hidden.
  const bool both = item && amount && !item->text().empty() && !amount->text().empty();
  if (eng::GameObject* b = spawnButton.get()) b->SetActive(both);
}

void DebugSpawner::Result(const std::string& text) {
  eng::Log::Info("Debug panel: " + text);
  if (eng::Text* t = resultText.get()) t->text = text;
}

// The index is not range-checked, so prefabObjects needs an entry for each of the callers' 0, 1
// and 2. The class is written ::SpawnBox because the member function of that name hides it here.
void DebugSpawner::Ghost(size_t index) {
  GlobalVariables* g = stock::Hub();
  ::SpawnBox* spawner = g ? g->spawnBox.get() : nullptr;
  if (!spawner) return Result("No spawner in this scene");
  // Starting a second ghost would disturb the placement already running.
  if (g->buildingPlaceMode) return Result("A placement is running; place it first");
  if (!prefabObjects[index]) return Result("No ghost for this fixture yet");
  spawner->SpawnGhost(prefabObjects[index].get());
  Result("Placing a fixture");
}

void DebugSpawner::SpawnSingleShelf() { Ghost(0); }
void DebugSpawner::SpawnDuoShelf() { Ghost(1); }
void DebugSpawner::SpawnFridge() { Ghost(2); }

void DebugSpawner::GiveMoney(float amount) {
  const auto cents = money::FromDollars(amount);
  // An amount that cannot be converted and a balance change that is turned down end in the same
  // message, with nothing reported as added.
  if (!cents || !SaveGameData::AddBalanceCents(*cents)) return Result("Refused " + eng::FormatNumber(amount) + "$");
  Result("Added " + money::FormatShort(*cents) + "$");
}

void DebugSpawner::SpawnBox() {
  const std::string item = itemInput ? itemInput->text() : std::string();
  const std::string amountText = amountInput ? amountInput->text() : std::string();
  if (item.empty() || amountText.empty()) return Result("Type an item and an amount");
  int amount = 0;
  // Parsing comes before the range test, so text that is no number gets its own message. Zero is
  // accepted.
  if (!eng::ParseInt(amountText, amount)) return Result("The amount must be a whole number: \"" + amountText + "\"");
  const int max = int(ItemSpecification::kMaxAmount);
  if (amount < 0 || amount > max) return Result("The amount must be 0 to " + std::to_string(max));
  GlobalVariables* g = stock::Hub();
  // A box of an id the catalogue does not know would hold nothing the shop can sell.
  if (!g || !g->itemData) return Result("No catalogue in this scene");
  // The id must match for Find to accept it; a near miss is only suggested, not delivered.
  if (!g->itemData->Find(item)) {
    const std::string near = ClosestId(*g->itemData, item);
    return Result("No item named \"" + item + "\"" + (near.empty() ? "" : "; did you mean \"" + near + "\"?"));
  }
  ::SpawnBox* spawner = g->spawnBox.get();
  if (!spawner || !spawner->SpawnCustomBox(item, amount)) return Result("No box could be delivered");
  Result("Delivered " + item + " x" + std::to_string(amount));
}

void DebugSpawner::PlaceShelfUnit(int index) {
  GlobalVariables* g = stock::Hub();
  ::SpawnBox* spawner = g ? g->spawnBox.get() : nullptr;
  if (!spawner) return Result("No spawner in this scene");
  // The negative test comes first, since the cast would turn -1 into a huge index.
  eng::GameObject* unit = index >= 0 && size_t(index) < shelfUnits.size() ? shelfUnits[size_t(index)].get() : nullptr;
  ShelfDataHolder* holder = unit ? unit->GetComponent<ShelfDataHolder>() : nullptr;
  if (!holder) return Result("No such shelf unit");
  eng::GameObject* player = g->RealHeadControll.get();
  if (!player) return Result("No player to place it in front of");
  // Kept in a local because the closing message needs the state from before the unit was placed.
  const bool moving = g->rearrangeItem;
  if (g->buildingPlaceMode && !moving) return Result("A placement is running; place it first");
  // A unit being moved already has its ghost, so only a fresh placement creates one. raycastGhost
  // is read after this for that reason.
  if (!moving) spawner->SpawnGhost(holder->myType.get());
  eng::GameObject* ghost = g->raycastGhost.get();
  if (!ghost) return Result("No ghost for this unit");
  glm::vec3 ahead = player->forward();
  ahead.y = 0.0f;
  // Looking straight up or down leaves almost no horizontal part, and normalizing it would divide
  // by zero; world +Z stands in.
  ahead = glm::length(ahead) > 1e-4f ? glm::normalize(ahead) : glm::vec3(0.0f, 0.0f, 1.0f);
  // Its front (+Z) faces the player.
  const float yaw = glm::degrees(std::atan2(-ahead.x, -ahead.z));
  // The pose has to be set before SpawnCustomShelf, which receives only the unit and no position.
  ghost->SetPositionAndRotation(player->position() + ahead * kPlaceAhead,
                                glm::angleAxis(glm::radians(yaw), glm::vec3(0.0f, 1.0f, 0.0f)));
  spawner->SpawnCustomShelf(unit);
  Result(moving ? "Placed the moved unit" : "Placed " + unit->name);
}

const eng::MethodTable* DebugSpawner::Methods() const {
  // Built once on the first call and kept, so the returned pointer stays valid.
  static const eng::MethodTable table{ENG_METHOD(DebugSpawner, SpawnSingleShelf), ENG_METHOD(DebugSpawner, SpawnDuoShelf),
                                      ENG_METHOD(DebugSpawner, SpawnFridge), ENG_METHOD_ARG(DebugSpawner, GiveMoney, float),
                                      ENG_METHOD(DebugSpawner, SpawnBox), ENG_METHOD(DebugSpawner, UpdateButtonVisibility),
                                      ENG_METHOD_ARG(DebugSpawner, PlaceShelfUnit, int)};
  return &table;
}
