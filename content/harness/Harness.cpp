/*
 * Drives the game from a script: it starts a scene on a temporary or given save folder, steps the
 * engine by fixed frames, plays input into it and reads the outcome back as JSON. Start comes
 * first, since it resets the engine, the save store and the statics that the other calls work on.
 * Calls that return a bool give false on failure and leave the reason in error. The frame loops
 * end early once a stop signal is recorded. State gathers its snapshot from the helpers above it
 * and moves two cursors, so that a toast or sound is reported once.
 */
#include "content/harness/Harness.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <functional>
#include <map>

#include "content/ShopScene.h"
#include "content/harness/CustomerState.h"
#include "content/harness/SideCashierState.h"
#include "customers/SideCashier.h"
#include "content/harness/VendingState.h"
#include "content/harness/PaymentState.h"
#include "content/harness/RegisterState.h"
#include "customers/BasketTotalPrice.h"
#include "customers/CashierTrigger.h"
#include "customers/InteractObject.h"
#include "content/harness/UpgradeState.h"
#include "engine/ads/AdService.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Entropy.h"
#include "engine/core/Numbers.h"
#include "engine/headmotion/HeadMotion.h"
#include "engine/input/TouchInput.h"
#include "engine/render/MeshRenderer.h"
#include "engine/save/SaveStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ModalScreen.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiTestDriver.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiModule.h"
#include "player/FPK_CameraController.h"
#include "engine/physics/Collider.h"
#include "player/InventoryHandler.h"
#include "player/Raycasting.h"
#include "engine/ui/Text.h"
#include "shop_state/DailyStats.h"
#include "shop_state/DayFinalizerData.h"
#include "shop_state/DisableLoad.h"
#include "shop_state/GameClock.h"
#include "shop_state/GlobalVariables.h"
#include "shop_state/LoadScene.h"
#include "shop_state/SaveGameData.h"
#include "shop_state/ShopVariable.h"
#include "shop_state/XPFill.h"
#include "stock/BasketOrderData.h"
#include "stock/BigBoxDataHolder.h"
#include "stock/BoxDataHolder.h"
#include "engine/render/WorldText.h"
#include "stock/ChangeItemPrice.h"
#include "stock/PriceChangeLayout.h"
#include "stock/RaycastGhost.h"
#include "stock/PriceSet.h"
#include "stock/ShelfData.h"
#include "stock/ShelfDataHolder.h"
#include "stock/VendingMachineData.h"
#include "stock/SlotData.h"
#include "stock/SlotListener.h"
#include "stock/ShopScrollData.h"
#include "stock/UpdateTotalBalance.h"

using nlohmann::json;

namespace {

// The game's statics as they stand when the program starts. Each class with statics that a
// run changes resets them here.
void ResetRunStatics() {
  // Statics outlive Engine::Reset, so without this a second Start in the same process would begin
  // with the money, level and lists of the run before.
  SaveGameData::BalanceCents = 0;
  SaveGameData::StoreLevel = 1;
  SaveGameData::Tutorial = false;
  SaveGameData::shopExpand = false;
  SaveGameData::shopExpandLV2 = false;
  SaveGameData::canColor = false;
  SaveGameData::prefabData.clear();
  SaveGameData::shelfData.clear();
  SaveGameData::bigBoxData.clear();
  SaveGameData::ShelfSlotES3_Temp.clear();
  SaveGameData::saveFailureShown = false;
  SaveGameData::SaveGameGlobal.reset();
  GlobalVariables::GlobalVariablesG.reset();
  // Listeners registered in an earlier run would otherwise still be called in the next one.
  GlobalVariables::OnActivateColliders.Clear();
  GlobalVariables::OnDeactivateColliders.Clear();
  ShopVariable::ShopGlobal.reset();
  Raycasting::hit = {};
  Raycasting::boxDataHolder.reset();
  InventoryHandler::ClearHand();
  XPFill::ResetStatics();
  DailyStats::ResetStatics();
  DayFinalizerData::ProfitValue = 0.0f;
  UpdateTotalBalance::currentBasketItems.clear();
  ShopScrollData::currentShopID.reset();
  BasketTotalPrice::ValueCents = 0;
  // A new list instead of a cleared one: whoever still holds the old shared pointer keeps the old
  // list and cannot change the new run's basket.
  BasketTotalPrice::globalBasket = std::make_shared<std::vector<eng::ObjRef>>();
  BasketTotalPrice::BasketComputerPrice.reset();
  CashierTrigger::LeaveGlobal = {};
}

// The shown UI objects of that name in draw order: canvases by sort order, then depth first.
std::vector<eng::GameObject*> ShownUi(const std::string& name) {
  std::vector<eng::GameObject*> out;
  for (const eng::UiModule::DrawItem& item : eng::E().Get<eng::UiModule>().DrawList())
    if (item.object->name == name) out.push_back(item.object);
  return out;
}

// The saved id of what the look-ray hit in the last frame: a stock box, a furniture box or a
// placed fixture.
json AimedId() {
  // The collider hit may sit on a child object, so each test climbs the parents to the component
  // that carries the saved id. The first kind found wins, and a hit that belongs to none of the
  // five, a wall for example, gives null.
  eng::GameObject* g = Raycasting::hit.collider ? Raycasting::hit.gameObject() : nullptr;
  if (!g) return nullptr;
  if (const BoxDataHolder* b = g->GetComponentInParent<BoxDataHolder>()) return b->UniqueID;
  if (const BigBoxDataHolder* b = g->GetComponentInParent<BigBoxDataHolder>()) return b->UniqueID;
  if (const ShelfDataHolder* u = g->GetComponentInParent<ShelfDataHolder>()) return u->UniqueID;
  if (const SideCashier* c = g->GetComponentInParent<SideCashier>()) return c->UniqueID;
  if (const VendingMachineData* v = g->GetComponentInParent<VendingMachineData>()) return v->UniqueID;
  return nullptr;
}

// The signal handler writes this and the frame loops poll it through StopSignal. volatile
// sig_atomic_t is the type the language lets a handler store to. Nothing sets it back to 0, so
// after one signal every later loop here stops at once.
volatile std::sig_atomic_t g_stopSignal = 0;

// The handler does no more than store the number: it can interrupt the program in the middle of an
// allocation or a write, so allocating, logging or touching the engine here could deadlock or
// corrupt state.
extern "C" void RecordStopSignal(int sig) { g_stopSignal = sig; }

// The GlobalVariables fields a script may press by name.
eng::GameObject* ButtonField(const std::string& name) {
  GlobalVariables* g = GlobalVariables::GlobalVariablesG.get();
  if (!g) return nullptr;
  // The map is rebuilt on each call, so it follows the GlobalVariables of the current scene. An
  // unset field and an unknown name both come out as null, and FindButtonObject then falls back to
  // a search by object name.
  const std::map<std::string, eng::GameObject*> buttons = {
      {"pickupButton", g->pickupButton ? g->pickupButton->gameObject() : nullptr},
      {"eraseShelfButton", g->eraseShelfButton ? g->eraseShelfButton->gameObject() : nullptr},
      {"eraseAllShelfButton", g->eraseAllShelfButton ? g->eraseAllShelfButton->gameObject() : nullptr},
      {"dropButton", g->dropButton ? g->dropButton->gameObject() : nullptr},
      {"FillButton", g->FillButton ? g->FillButton->gameObject() : nullptr},
      {"MoveButton", g->MoveButton ? g->MoveButton->gameObject() : nullptr},
      {"PlaceItemButton", g->PlaceItemButton ? g->PlaceItemButton->gameObject() : nullptr},
      {"UnpackButton", g->UnpackButton ? g->UnpackButton->gameObject() : nullptr},
      {"ChangePriceButton", g->ChangePriceButton ? g->ChangePriceButton->gameObject() : nullptr},
      {"InteractButton", g->InteractButton ? g->InteractButton->gameObject() : nullptr},
      {"EraserButton", g->EraserButton ? g->EraserButton->gameObject() : nullptr},
      {"DestroyButton", g->DestroyButton ? g->DestroyButton->gameObject() : nullptr},
  };
  auto it = buttons.find(name);
  return it == buttons.end() ? nullptr : it->second;
}

// The shown images that name a sprite, in draw order: their parent's name and their own, and the sprite.
json SpritesJson() {
  json out = json::array();
  for (const eng::UiModule::DrawItem& item : eng::E().Get<eng::UiModule>().DrawList()) {
    const eng::Image* img = item.object->GetComponent<eng::Image>();
    // Images that are switched off or name no sprite are left out, so plain colour panels do not
    // fill the list.
    if (!img || !img->enabled() || img->sprite.empty()) continue;
    const eng::GameObject* parent = item.object->parent().get();
    // The parent's name tells apart children that share a name: an image "Icon" under "Card" is
    // listed as "Card/Icon", and one without a parent as "Icon".
    out.push_back({{"object", (parent ? parent->name + "/" : std::string()) + item.object->name}, {"sprite", img->sprite}});
  }
  return out;
}

// The day: the clock, the counters, the summary (null while hidden) and whether a loading screen shows.
json DayJson() {
  json day = {{"customersServed", FloatJson(DailyStats::customerServed)},
              {"happyCustomers", DailyStats::HappyCustomer},
              {"angryCustomers", DailyStats::AngryCustomer},
              {"profit", FloatJson(DayFinalizerData::ProfitValue)}};
  GameClock* clock = eng::E().FindObjectOfType<GameClock>(true);
  day["clock"] = clock && clock->clockText ? json(clock->clockText->text) : json(nullptr);
  GlobalVariables* g = GlobalVariables::GlobalVariablesG.get();
  // The summary is reached through GlobalVariables, and each link may be missing: without
  // GlobalVariables or a panel, summaryShown is false and summary stays null.
  eng::GameObject* panel = g ? g->nextDay.get() : nullptr;
  DayFinalizerData* d = panel ? panel->GetComponent<DayFinalizerData>() : nullptr;
  day["summaryShown"] = panel && panel->activeInHierarchy();
  day["summary"] = nullptr;
  // The texts are read only while the panel is active in the hierarchy, so what was left in the
  // labels by an earlier day is not reported as a current summary.
  if (d && panel->activeInHierarchy()) {
    auto text = [](const eng::Ref<eng::Text>& t) { return t ? json(t->text) : json(nullptr); };
    day["summary"] = {{"customerServed", text(d->CustomerServed)}, {"profit", text(d->Profit)},
                      {"satisfied", text(d->SatisfiedCustomer)},   {"unsatisfied", text(d->UnsatisfiedCustomer)},
                      {"rent", text(d->Rent)},                     {"bills", text(d->Utillity)}};
  }
  // The loader scenes are a loading screen; the shop shows its overlay over the first seconds.
  DisableLoad* overlay = eng::E().FindObjectOfType<DisableLoad>(true);
  day["loadingShown"] = eng::E().FindObjectOfType<LoadScene>() != nullptr ||
                        (overlay && overlay->Load && overlay->Load->activeInHierarchy());
  return day;
}

}  // namespace

// The handlers are installed for the whole process and replace the default action, which would end
// it at once. The program instead runs on until a loop sees the signal, so the Harness destructor
// can still close the stores and remove its temporary folder.
void StopOnSignals() {
  struct sigaction sa {};
  sa.sa_handler = RecordStopSignal;
  sa.sa_flags = SA_RESTART;  // the save store's reads and writes carry on
  sigemptyset(&sa.sa_mask);
  sigaction(SIGTERM, &sa, nullptr);
  sigaction(SIGINT, &sa, nullptr);
}

// 0 until a signal arrives, then its number, such as 2 for SIGINT or 15 for SIGTERM.
int StopSignal() { return g_stopSignal; }

// A float as the number its shortest text reads (0.6, not 0.6000000238418579); null when not finite.
json FloatJson(float v) {
  // JSON has no way to write infinity or NaN.
  if (!std::isfinite(v)) return nullptr;
  const std::string text = eng::FormatNumber(v);
  // d starts as the plain widened value because from_chars leaves its target untouched when it
  // cannot parse the text.
  double d = double(v);
  std::from_chars(text.data(), text.data() + text.size(), d);  // locale-free
  return d;
}

namespace {
// The nearest double, which prints as the exact cents ("9639.99").
json MoneyJson(money::Cents c) { return double(c) / 100.0; }
}  // namespace

json VectorJson(const glm::vec3& v) { return json::array({FloatJson(v.x), FloatJson(v.y), FloatJson(v.z)}); }

namespace {

// A shelf unit as the player sees it: its pose, and per bar its item, its tag and its slots.
json ShelfJson(const ShelfDataHolder& u) {
  json bars = json::array();
  for (const eng::Ref<ShelfData>& r : u.shelfBars) {
    const ShelfData* bar = r.get();
    if (!bar) continue;
    json slots = json::array();
    for (const eng::ObjRef& o : bar->slots) {
      // Slots that are gone or carry no SlotData are skipped, so a position in this array need not
      // match the bar's own index; the slot's name identifies it.
      const SlotData* slot = o ? o->GetComponent<SlotData>() : nullptr;
      if (!slot) continue;
      slots.push_back({{"name", o->name},
                       {"item", slot->ClassList.empty() ? json(nullptr) : json(slot->ClassList.front().ItemID)},
                       {"price", FloatJson(slot->CurrentPrice)},
                       {"occupied", slot->Occupied},
                       {"reserved", slot->someoneDesire}});
    }
    // The tag's text is reached sideways: from the bar's ChangeItemPrice up to its parent, whose
    // PriceSet refers to the WorldText. A break at any link gives a null tag, which differs from a
    // tag whose text is empty.
    const ChangeItemPrice* face = bar->itemPriceChange.get();
    const eng::GameObject* tagObj = face ? face->gameObject()->parent().get() : nullptr;
    const PriceSet* tag = tagObj ? tagObj->GetComponent<PriceSet>() : nullptr;
    const eng::WorldText* text = tag ? tag->priceText.get() : nullptr;
    bars.push_back({{"item", bar->currentItemHeld}, {"tag", text ? json(text->text) : json(nullptr)}, {"slots", slots}});
  }
  const eng::GameObject* g = u.gameObject();
  const eng::GameObject* type = u.myType.get();
  // The kind is the name of the object in myType, with the unit's own object name as fallback when
  // that ref is empty.
  return {{"id", u.UniqueID},
          {"kind", type ? type->name : g->name},
          {"position", VectorJson(g->position())},
          {"rotation", VectorJson(g->eulerAngles())},
          {"bars", bars}};
}

// The price dialog: shown or not, the tag it is open for (its unit's id and its bar), the typed
// text and the two price lines.
json PriceDialogJson() {
  GlobalVariables* g = GlobalVariables::GlobalVariablesG.get();
  eng::GameObject* root = g ? g->priceChangeUI.get() : nullptr;
  const PriceChangeLayout* layout = root ? root->GetComponent<PriceChangeLayout>() : nullptr;
  // Null here means that the scene has no price dialog. One that exists but is closed still gives
  // an object, with "open" false.
  if (!layout) return nullptr;
  json target = nullptr;
  // The ref to the tag can outlast the dialog's use or lead to an object already marked destroyed,
  // so the target is resolved link by link: face, its parent the tag, the tag's parent the bar,
  // then the unit found above the bar.
  if (const ChangeItemPrice* face = g->globalPriceChange.get(); face && !face->IsDestroyed()) {
    const eng::GameObject* tag = face->gameObject()->parent().get();
    const eng::GameObject* bar = tag ? tag->parent().get() : nullptr;
    const ShelfDataHolder* unit = bar ? bar->GetComponentInParent<ShelfDataHolder>() : nullptr;
    target = {{"unit", unit ? json(unit->UniqueID) : json(nullptr)}, {"bar", bar ? json(bar->name) : json(nullptr)}};
  }
  auto text = [](const auto& ref) { return ref ? json(ref->text) : json(nullptr); };
  const eng::InputField* field = layout->priceInput.get();
  return {{"open", layout->IsOpen()},
          {"target", target},
          {"text", field ? json(field->text()) : json(nullptr)},
          {"market", text(layout->MarketPrice)},
          {"current", text(layout->CurrentPrice)}};
}

// Build mode's ghost: the fixture it stands for, its look, its pose, whether it turns and whether
// Place is offered; null outside build mode.
json GhostJson() {
  GlobalVariables* g = GlobalVariables::GlobalVariablesG.get();
  eng::GameObject* obj = g ? g->raycastGhost.get() : nullptr;
  // An object marked destroyed counts as no ghost, so the result turns null as soon as the ghost
  // is destroyed, even if the ref still yields it.
  const RaycastGhost* ghost = obj && !obj->IsDestroyed() ? obj->GetComponent<RaycastGhost>() : nullptr;
  if (!ghost) return nullptr;
  const eng::GameObject* kind = ghost->myType.get();
  const eng::GameObject* place = g->ghostPlace.get();
  return {{"kind", kind ? json(kind->name) : json(nullptr)},
          {"valid", ghost->Valid()},
          {"position", VectorJson(obj->position())},
          {"rotation", VectorJson(obj->eulerAngles())},
          {"turning", g->rotateHappen},
          {"placeShown", place && place->activeInHierarchy()}};
}

json FurnitureBoxesJson() {
  json out = json::array();
  for (const BigBoxDataHolder* b : eng::E().FindObjectsOfType<BigBoxDataHolder>(false))
    if (!b->gameObject()->IsDestroyed())
      out.push_back({{"id", b->UniqueID}, {"type", b->myType}, {"position", VectorJson(b->gameObject()->position())},
                     {"unpacked", b->Unpacked()}});
  return out;
}

// Turns a saved value of whatever type the variant holds into JSON. Floats go through FloatJson,
// also inside vectors, quaternions and colours, so that they print short and a non-finite part
// becomes null.
json ValueJson(const eng::SaveValue& v) {
  return std::visit(
      [](const auto& x) -> json {
        using T = std::decay_t<decltype(x)>;
        // The test runs at compile time for each type in the variant. Types not listed fall to
        // json(x), so a type added to SaveValue must either convert to JSON by itself or get its
        // own branch here. Quaternions are written x, y, z, w, although glm's constructor takes w
        // first.
        if constexpr (std::is_same_v<T, float>) return FloatJson(x);
        else if constexpr (std::is_same_v<T, glm::vec3>) return VectorJson(x);
        else if constexpr (std::is_same_v<T, glm::quat>) return json::array({FloatJson(x.x), FloatJson(x.y), FloatJson(x.z), FloatJson(x.w)});
        else if constexpr (std::is_same_v<T, eng::Color>) return json::array({FloatJson(x.r), FloatJson(x.g), FloatJson(x.b), FloatJson(x.a)});
        else return json(x);
      },
      v);
}

}  // namespace

// Picks the save folder and the frame time but does not touch the engine; Start does that.
Harness::Harness(HarnessOptions options) : options_(std::move(options)) {
  // Written as "not greater than zero" so that NaN is caught along with 0 and negative values. A
  // frame time of 0 would never move the clock, and the loops that wait for a time would not end.
  if (!(options_.frameTime > 0.0f)) options_.frameTime = 1.0f / 60.0f;
  if (options_.saveDir.empty()) {
    // mkdtemp replaces the six X's in place and creates the folder, so it needs a writable buffer
    // of its own, not a literal or a temporary.
    std::string pattern = (std::filesystem::temp_directory_path() / "cornershop-XXXXXX").string();
    if (char* made = mkdtemp(pattern.data())) {
      saveDir_ = made;
      // Marks the folder as this object's to delete. A folder passed in by the caller is never
      // marked and stays after the run.
      ownsDir_ = true;
    }
  } else {
    saveDir_ = options_.saveDir;
    std::filesystem::create_directories(saveDir_);
  }
}

Harness::~Harness() {
  // The order matters: the engine goes first, so that objects which save while they are torn down
  // still find the store; then the stores are closed; the folder goes last, when nothing writes to
  // it.
  eng::Engine::Reset();
  eng::SaveStore::CloseAll();
  if (ownsDir_) {
    // With an error code remove_all reports failure instead of throwing, and an exception leaving
    // a destructor would end the program.
    std::error_code ec;
    std::filesystem::remove_all(saveDir_, ec);
  }
}

// Begins a run from nothing and returns once the scene is ready for input. It may be called again
// on the same Harness: the save folder and its contents stay, while the engine, the statics and
// the log cursors start over.
bool Harness::Start(const std::string& scene) {
  eng::Engine& e = eng::Engine::Reset();
  // A given seed makes the run's random numbers repeatable; without one each run draws a fresh
  // seed.
  e.random.Seed(options_.seed ? *options_.seed : eng::EntropyBits());
  // The stores of the run before are closed before the folder is set, so none of them stays open
  // across the change.
  eng::SaveStore::CloseAll();
  eng::SaveStore::SetFolder(saveDir_);
  // Must happen after the folder is set and before the scene loads, since the game's objects read
  // the save while loading. A key that exists is kept, so a real save is not overwritten.
  if (options_.returningPlayer && !eng::SaveStore::KeyExists("Tutorial")) eng::SaveStore::Save("Tutorial", false);
  ResetRunStatics();
  e.Get<eng::AdService>().consentRequiredHere = options_.adConsentRequired;
  content::RegisterShopScenes();
  // Positions in the log and in the sound list of the engine that was just replaced mean nothing
  // in the new one.
  stateToasts_ = stateSounds_ = logStart_ = 0;
  error.clear();
  if (!eng::Engine::HasScene(scene)) {
    error = "no scene named " + scene;
    return false;
  }
  e.LoadSceneNow(scene);
  // Scenes that are the shop, or that lead to it, run until it has loaded. The others have no
  // SaveGameData to wait for and would only run into the time limit, so they get a single frame to
  // start their objects.
  if (scene == "Start" || scene == "Blank" || e.FindObjectOfType<SaveGameData>(true)) return RunUntilShopLoaded(10.0f);
  Frames(1);
  return true;
}

bool Harness::StartFromBeginning() { return Start("Start"); }

bool Harness::ShopLoaded() const {
  SaveGameData* d = SaveGameData::SaveGameGlobal.get();
  // The scene test keeps a SaveGameData that belongs to another scene than the active one from
  // counting as a loaded shop while scenes are being switched.
  return d && d->loadedStuff && d->gameObject()->sceneId() == eng::E().ActiveSceneId();
}

// The limit is counted in game time, not real time: 10 s at 1/60 s a frame is about 600 frames,
// however long they take to compute. A shop that has already loaded returns true without running a
// frame.
bool Harness::RunUntilShopLoaded(float maxSeconds) {
  const double until = eng::E().time.time + maxSeconds;
  while (!ShopLoaded()) {
    if (StopSignal()) {
      error = "stopped by signal " + std::to_string(StopSignal());
      return false;
    }
    if (eng::E().time.time > until) {
      error = "the shop did not finish loading within " + std::to_string(int(maxSeconds)) + " s";
      return false;
    }
    eng::E().Frame(options_.frameTime);
  }
  return true;
}

// Runs n frames of the fixed length; 0 or a negative n runs none. A recorded stop signal ends the
// loop early without setting error, so callers that need the frames must check the outcome
// themselves.
void Harness::Frames(int n) {
  for (int i = 0; i < n && !StopSignal(); ++i) eng::E().Frame(options_.frameTime);
}

// Runs frames until the game clock has moved on by the given seconds. The epsilon absorbs rounding
// in the summed frame times: without it a clock that ends a hair short of the target would cost
// one frame more.
void Harness::Wait(float seconds) {
  const double until = eng::E().time.time + double(seconds);
  while (eng::E().time.time + eng::kTimeEpsilon < until && !StopSignal()) eng::E().Frame(options_.frameTime);
}

eng::GameObject* Harness::FindButtonObject(const std::string& name) const {
  // Field names go first, so a name that is both a GlobalVariables field and an object in the
  // scene means the field's button.
  if (eng::GameObject* g = ButtonField(name)) return g;
  return eng::E().Find(name, true);
}

// Takes the one object the name leads to, whether or not it is shown. Whether the press gets
// through is left to the UI, whose reason ends up in error.
bool Harness::Press(const std::string& name) {
  eng::GameObject* g = FindButtonObject(name);
  if (!g) {
    error = "press: no button named " + name;
    return false;
  }
  return PressObject(g, name);
}

// Picks among several buttons of the same name. The index counts, in draw order, those that are
// shown, enabled and interactable, so it shifts when one of them is hidden or greyed out.
bool Harness::Press(const std::string& name, int index) {
  const eng::GameObject* field = ButtonField(name);
  std::vector<eng::GameObject*> found;
  // A field name is first translated to the name of its object, because the draw list knows
  // objects only. The comparison with g == field then drops others that happen to share that name.
  for (eng::GameObject* g : ShownUi(field ? field->name : name)) {
    const eng::Selectable* s = g->GetComponent<eng::Selectable>();
    if (s && s->enabled() && s->interactable && (!field || g == field)) found.push_back(g);
  }
  if (index < 0 || size_t(index) >= found.size()) {
    error = "press: " + std::to_string(found.size()) + " shown pressable objects named " + name + ", no index " +
            std::to_string(index);
    return false;
  }
  return PressObject(found[size_t(index)], name);
}

// The press is queued, and the frame that follows delivers it; the results can be read only after
// that frame. One delivered result is enough for success. Otherwise error takes the reason of the
// last result, or "not dispatched" when there is none.
bool Harness::PressObject(eng::GameObject* g, const std::string& name) {
  auto& ui = eng::E().Get<eng::UiModule>();
  ui.Press(g);
  Frames(1);
  for (const auto& r : ui.results())
    if (r.delivered) return true;
  error = "press " + name + ": " + (ui.results().empty() ? std::string("not dispatched") : ui.results().back().reason);
  return false;
}

bool Harness::Type(const std::string& name, const std::string& text) {
  eng::GameObject* g = eng::E().Find(name, true);
  eng::InputField* f = g ? g->GetComponent<eng::InputField>() : nullptr;
  if (!f) {
    error = "type: no input field named " + name;
    return false;
  }
  auto& ui = eng::E().Get<eng::UiModule>();
  // The press gives the field the focus that the keys and the text need. The backspaces below are
  // counted by UTF-8 lead bytes, since bytes of the form 10xxxxxx continue a character: "é" is C3
  // A9, where C3 counts and A9 does not, so it takes one backspace.
  ui.Press(g);
  // What the field holds goes first, a character a backspace, as a player clears it: the field
  // then holds exactly the text.
  for (const char ch : f->text())
    if ((static_cast<unsigned char>(ch) & 0xC0) != 0x80) ui.Key(eng::UiKey::Backspace);
  ui.Text(text);
  // Enter commits the text, as a player does at the end of typing. All of this input is queued and
  // handled in the one frame below.
  ui.Key(eng::UiKey::Enter);
  Frames(1);
  // The first result answers the press, which was queued first. If that was blocked, the field had
  // no focus and the typing went nowhere.
  if (ui.results().empty() || !ui.results().front().delivered) {
    error = "type " + name + ": " + (ui.results().empty() ? std::string("not dispatched") : ui.results().front().reason);
    return false;
  }
  return true;
}

eng::GameObject* Harness::Player() const { return eng::E().FindWithTag("Player"); }

eng::GameObject* Harness::PlayerCamera() const {
  eng::GameObject* p = Player();
  return p ? p->FindInChildren("PlayerCamera") : nullptr;
}

// Turns the view to the index-th object whose name begins with the prefix: "Good" matches both
// "Good00" and "Good01". The order is that of SceneObjects, the same as in the list Objects
// returns, so an index found there can be used here.
bool Harness::Aim(const std::string& prefix, int index) {
  eng::GameObject* player = Player();
  eng::GameObject* cam = PlayerCamera();
  if (!player || !cam) {
    error = "aim: no player camera in this scene";
    return false;
  }
  std::vector<eng::GameObject*> found;
  for (eng::GameObject* g : eng::E().SceneObjects(false))
    if (!g->IsDestroyed() && g->name.rfind(prefix, 0) == 0) found.push_back(g);
  if (index < 0 || size_t(index) >= found.size()) {
    error = "aim: " + std::to_string(found.size()) + " objects named " + prefix + "*, no index " + std::to_string(index);
    return false;
  }
  eng::GameObject* target = found[size_t(index)];
  glm::vec3 centre = target->position();
  // An object's position is its pivot, which can lie at its base or elsewhere off the mesh. The
  // mesh offset, taken from local to world space, aims at the middle of what is drawn.
  if (auto* mr = target->GetComponent<eng::MeshRenderer>()) centre = target->TransformPoint(mr->offset);
  if (!AimAt(centre)) {
    // The player and the camera were checked above, so this is the one way AimAt can still fail;
    // its message is replaced by one that names the object.
    error = "aim: the camera stands at the centre of " + target->name;
    return false;
  }
  return true;
}

// Taps an object directly, without aiming at it or standing near it. Its index counts only active
// objects that carry an InteractObject, so it can differ from the index that Aim uses for the same
// prefix.
bool Harness::Interact(const std::string& prefix, int index) {
  std::vector<InteractObject*> found;
  for (eng::GameObject* g : eng::E().SceneObjects(false))
    if (!g->IsDestroyed() && g->activeInHierarchy() && g->name.rfind(prefix, 0) == 0)
      if (InteractObject* tap = g->GetComponent<InteractObject>()) found.push_back(tap);
  if (index < 0 || size_t(index) >= found.size()) {
    error = "interact: " + std::to_string(found.size()) + " interactable objects named " + prefix + "*, no index " +
            std::to_string(index);
    return false;
  }
  // The game takes a tap by holding the interaction for it; one that finds it held already (a
  // scan, a turn or a flight still running) is refused and does nothing.
  const GlobalVariables* g = GlobalVariables::GlobalVariablesG.get();
  // Read before the tap, because afterwards a flag that was already up looks the same as one this
  // tap has raised.
  const bool held = g && g->InteractProgress;
  found[size_t(index)]->Interact();
  // The tap counts as taken only if InteractProgress was down before and is up after. Without
  // GlobalVariables there is nothing to tell by, and the call fails.
  if (held || !g || !g->InteractProgress) {
    error = "interact: " + found[size_t(index)]->gameObject()->name + " refused the tap (another one's action still runs)";
    return false;
  }
  return true;
}

bool Harness::AimAt(const glm::vec3& point) {
  eng::GameObject* player = Player();
  eng::GameObject* cam = PlayerCamera();
  if (!player || !cam) {
    error = "aimat: no player camera in this scene";
    return false;
  }
  const glm::vec3 d = point - cam->position();
  const float horizontal = std::sqrt(d.x * d.x + d.z * d.z);
  // With the camera on the point there is no direction to look in. A point straight above or below
  // still passes, since its height differs; its yaw becomes 0.
  if (horizontal < 1e-5f && std::abs(d.y) < 1e-5f) {
    error = "aimat: the camera stands at the point";
    return false;
  }
  // Yaw is measured from +Z towards +X, so an offset of (1, 0, 1) gives 45 degrees. For the pitch,
  // an offset of (0, -1, 1) gives atan2(-1, 1) = -45, which the minus sign turns into 45, looking
  // down.
  const float yaw = glm::degrees(std::atan2(d.x, d.z));
  const float pitch = -glm::degrees(std::atan2(d.y, horizontal));  // positive looks down
  // The two angles go to different objects: the player's body turns left and right, and the camera
  // on it only tilts.
  player->SetEulerAngles({0.0f, yaw, 0.0f});
  cam->SetLocalEulerAngles({pitch, 0.0f, 0.0f});
  // The look component keeps its own angles and writes the transforms every frame: aim it too,
  // settled, so the next frame keeps this view.
  if (auto* look = cam->GetComponent<FPK_CameraController>()) {
    // The body's new heading becomes the component's base rotation, and the horizontal input below
    // is 0, so nothing is added to it. The camera's base is the identity, so its tilt comes from
    // the vertical input alone.
    look->q_Player = player->localRotation;
    look->q_This = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    // The look limits hold here too: with limits of -60 and 60 a pitch of 75 becomes 60. The call
    // still returns true then, although the view stops short of the point.
    const float clamped = std::clamp(pitch, look->f_MinY, look->f_MaxY);
    // The raw and the smoothed input get the same value and the smoothing speed is zeroed, so the
    // smoothing has no distance left to cover and the view does not drift in the frames that
    // follow.
    look->v2_MouseInputs = look->v2_SmoothedInputs = {0.0f, clamped};
    look->v2_RefInputs = {0.0f, 0.0f};
    cam->SetLocalRotation(glm::angleAxis(glm::radians(clamped), glm::vec3(1.0f, 0.0f, 0.0f)));
  }
  return true;
}

// Sets a virtual stick or look axis. No frame runs here, so the value takes effect with the next
// Frames or Wait.
bool Harness::Axis(const std::string& name, float value) {
  if (name != "Horizontal" && name != "Vertical" && name != "Mouse X" && name != "Mouse Y") {
    error = "axis: no virtual axis named " + name + " (Horizontal, Vertical, \"Mouse X\", \"Mouse Y\")";
    return false;
  }
  eng::TouchInput::Get().SetAxis(name, value);
  return true;
}

// Holds the key down for exactly one frame, so code that polls the keys during that frame sees it
// pressed, and releases it afterwards so that it does not stay down for the next call.
bool Harness::Key(const std::string& name) {
  if (name.empty()) {
    error = "key: a key name is needed";
    return false;
  }
  eng::TouchInput::Get().Press(name);
  // The window's Esc (a phone's back) is also the UI's back key.
  if (name == "Escape") eng::E().Get<eng::UiModule>().Key(eng::UiKey::Escape);
  Frames(1);
  eng::TouchInput::Get().Release(name);
  return true;
}

// Drags the first shown object of that name. The value is in the slider's own units, and what is
// drawn can be a slider the player could not move, so interactable is checked first.
bool Harness::Slide(const std::string& name, float value) {
  const std::vector<eng::GameObject*> shown = ShownUi(name);
  eng::Slider* slider = shown.empty() ? nullptr : shown.front()->GetComponent<eng::Slider>();
  if (!slider) {
    error = "slider: no shown slider named " + name;
    return false;
  }
  if (!slider->interactable) {
    error = "slider: " + name + " is not interactable";
    return false;
  }
  const float span = slider->maxValue() - slider->minValue();
  // The drag works on a fraction of the track: on a slider from 0 to 200 a value of 50 gives 0.25.
  // Values outside the range are clamped to an end, and a slider whose minimum equals its maximum
  // gives 0 instead of dividing by zero.
  const float fraction = span > 0.0f ? std::clamp((value - slider->minValue()) / span, 0.0f, 1.0f) : 0.0f;
  eng::UiTestDriver::DragSlider(eng::ObjRef(shown.front()), fraction);
  return true;
}

// Moves the player without turning the view, so an earlier Aim no longer points at its target; aim
// again after it.
bool Harness::Teleport(const glm::vec3& position) {
  eng::GameObject* player = Player();
  if (!player) {
    error = "teleport: no player in this scene";
    return false;
  }
  player->SetPosition(position);
  return true;
}

// Lists names and world positions of the scene's objects with that prefix; an empty prefix matches
// them all.
std::vector<std::pair<std::string, glm::vec3>> Harness::Objects(const std::string& prefix) const {
  std::vector<std::pair<std::string, glm::vec3>> out;
  for (eng::GameObject* g : eng::E().SceneObjects(false))
    if (!g->IsDestroyed() && g->name.rfind(prefix, 0) == 0) out.push_back({g->name, g->position()});
  return out;
}

// An empty string means that the label is shown but blank, while nullopt means that there is no
// such label at that index, with the reason in error.
std::optional<std::string> Harness::Text(const std::string& name, int index) {
  std::vector<const eng::Text*> found;
  for (eng::GameObject* g : ShownUi(name))
    if (const eng::Text* t = g->GetComponent<eng::Text>(); t && t->enabled()) found.push_back(t);
  if (index < 0 || size_t(index) >= found.size()) {
    error = "text: " + std::to_string(found.size()) + " shown labels named " + name + ", no index " + std::to_string(index);
    return std::nullopt;
  }
  return found[size_t(index)]->text;
}

std::vector<std::string> Harness::Toasts() const {
  std::vector<std::string> out;
  const auto& entries = eng::E().log.entries();
  // Toasts are recognised by their log line: Info level, beginning with "Toast: ". Those seven
  // characters are cut off below, so the log's wording and this prefix must change together.
  for (size_t i = logStart_; i < entries.size(); ++i)
    if (entries[i].level == eng::LogLevel::Info && entries[i].text.rfind("Toast: ", 0) == 0)
      out.push_back(entries[i].text.substr(7));
  return out;
}

std::vector<PlayedSound> Harness::Sounds() const {
  std::vector<PlayedSound> out;
  // Without an audio system the list is empty, which is not treated as an error.
  if (auto* audio = eng::E().Find<eng::AudioSystem>())
    for (const auto& p : audio->log()) out.push_back({p.clipIndex, p.time});
  return out;
}

std::vector<int> Harness::SoundClips() const {
  std::vector<int> out;
  for (const PlayedSound& s : Sounds()) out.push_back(s.clip);
  return out;
}

std::vector<std::string> Harness::Errors() const {
  std::vector<std::string> out;
  const auto& entries = eng::E().log.entries();
  for (size_t i = logStart_; i < entries.size(); ++i)
    if (entries[i].level == eng::LogLevel::Error) out.push_back(entries[i].text);
  return out;
}

// Takes the snapshot without running a frame. It is not const because it moves the toast and sound
// cursors: a second call straight after the first gives the same game state but empty "toasts" and
// "sounds".
json Harness::State() {
  json s;
  s["scene"] = eng::E().ActiveSceneName();
  s["balance"] = MoneyJson(SaveGameData::BalanceCents);
  s["storeLevel"] = SaveGameData::StoreLevel;
  // This is the progress as saved, 0 when the key is missing. xpBarFill below is what the bar on
  // screen shows, and is null when there is no bar.
  s["xpFill"] = FloatJson(eng::SaveStore::LoadOr<float>("XPFill", 0.0f));
  const XPFill* bar = eng::E().FindObjectOfType<XPFill>(false);
  const eng::Image* barImage = bar ? bar->gameObject()->GetComponent<eng::Image>() : nullptr;
  s["xpBarFill"] = barImage ? FloatJson(barImage->fillAmount()) : json(nullptr);
  const SaveGameData* save = SaveGameData::SaveGameGlobal.get();
  const eng::Text* nameLabel = save ? save->ShopName.get() : nullptr;
  s["shopName"] = nameLabel ? json(nameLabel->text) : json(nullptr);
  ShopVariable* shop = ShopVariable::ShopGlobal.get();
  s["shopOpen"] = shop ? json(shop->Open) : json(nullptr);
  s["peopleInside"] = shop ? json(shop->CurrentPeopleInside) : json(nullptr);
  s["upgrades"] = harness::UpgradesJson();
  s["settings"] = harness::SettingsJson();
  s["ads"] = harness::AdsJson();
  // Stays an empty object when the scene has no GlobalVariables, so readers should expect the
  // flags themselves to be absent.
  json flags = json::object();
  if (GlobalVariables* g = GlobalVariables::GlobalVariablesG.get()) {
    flags = {{"holdingBox", g->holdingBox},
             {"itemLerp", g->itemLerp},
             {"moveProgress", g->moveProgress},
             {"buildingPlaceMode", g->buildingPlaceMode},
             {"rearrangeItem", g->rearrangeItem},
             {"rotateHappen", g->rotateHappen},
             {"shelfDestroy", g->shelfDestroy},
             {"InteractProgress", g->InteractProgress},
             {"someOneWants", g->someOneWants},
             {"CurrentPriceSetting", g->CurrentPriceSetting},
             {"endDayActive", g->endDayActive},
             {"desireInProgress", g->desireInProgress},
             {"refillProgress", g->refillProgress}};
  }
  s["flags"] = flags;
  s["hand"] = InventoryHandler::holdingSomething ? json(InventoryHandler::currentInventoryItem) : json(nullptr);
  s["aimed"] = Raycasting::hit.collider ? json(Raycasting::hit.gameObject()->name) : json(nullptr);
  s["aimedId"] = AimedId();
  json shown = json::array();
  if (GlobalVariables* g = GlobalVariables::GlobalVariablesG.get())
    for (const eng::ObjRef* o : {&g->Interact, &g->pickUp, &g->drop, &g->dataObject, &g->Move, &g->Unpack,
                                 &g->ChangePrice, &g->EraseShelf, &g->DestroyB, &g->Fill})
      if (eng::GameObject* obj = o->get(); obj && obj->activeInHierarchy()) shown.push_back(obj->name);
  s["contextButtons"] = shown;
  const eng::ModalScreen* modal = eng::E().Get<eng::UiModule>().TopModal();
  s["modal"] = modal ? json(modal->gameObject()->name) : json(nullptr);
  s["sprites"] = SpritesJson();
  if (eng::GameObject* p = Player()) {
    const glm::vec3 at = p->position();
    s["player"] = {{"position", VectorJson(at)},
                   {"movement", eng::ToString(eng::HeadMotion::CurrentMovementState())},
                   {"stance", eng::ToString(eng::HeadMotion::CurrentStance())}};
  } else {
    s["player"] = nullptr;
  }
  json boxes = json::array();
  for (BoxDataHolder* b : eng::E().FindObjectsOfType<BoxDataHolder>(false)) {
    // The units in a box are not stored as a number here; they are the slots whose SlotListener is
    // occupied.
    int units = 0;
    for (const eng::ObjRef& r : b->Slots)
      if (SlotListener* l = r ? r->GetComponent<SlotListener>() : nullptr; l && l->Occupied) ++units;
    const glm::vec3 p = b->gameObject()->position();
    boxes.push_back({{"id", b->UniqueID}, {"item", b->secretItemId}, {"units", units},
                     {"position", json::array({p.x, p.y, p.z})}, {"dropping", b->dropinProgress}});
  }
  s["boxes"] = boxes;
  json shelves = json::array();
  for (const ShelfDataHolder* u : eng::E().FindObjectsOfType<ShelfDataHolder>(false)) shelves.push_back(ShelfJson(*u));
  s["shelves"] = shelves;
  s["priceDialog"] = PriceDialogJson();
  s["ghost"] = GhostJson();
  s["furnitureBoxes"] = FurnitureBoxesJson();
  s["daily"] = DayJson();
  s["customers"] = CustomersJson();
  s["spawner"] = SpawnerJson();
  s["sideCashiers"] = SideCashiersJson();
  s["vendingMachines"] = VendingMachinesJson();
  // Merges the payment keys into the top level instead of nesting them. A key of the same name set
  // above would be overwritten, and one set below would overwrite the payment's.
  s.update(PaymentJson());
  s["register"] = RegisterJson();
  json basket = json::array();
  for (const eng::ObjRef& r : UpdateTotalBalance::currentBasketItems)
    if (BasketOrderData* line = r ? r->GetComponent<BasketOrderData>() : nullptr)
      basket.push_back({{"item", line->ItemID}, {"quantity", line->Quanity}, {"price", MoneyJson(line->PriceCents)}});
  s["basket"] = basket;
  const auto toasts = Toasts();
  s["toasts"] = json::array();
  // Only what came since the last State is listed: with 3 toasts reported before and 5 in the log
  // now, entries 3 and 4 are added and the cursor moves to 5. Toasts() itself still returns all
  // five.
  for (size_t i = stateToasts_; i < toasts.size(); ++i) s["toasts"].push_back(toasts[i]);
  stateToasts_ = toasts.size();
  const auto sounds = SoundClips();
  s["sounds"] = json::array();
  for (size_t i = stateSounds_; i < sounds.size(); ++i) s["sounds"].push_back(sounds[i]);
  stateSounds_ = sounds.size();
  return s;
}

// Dumps a save file as one JSON object; an empty name means the default file. A file that does not
// exist gives an empty object, and a key whose value cannot be read is left out.
json Harness::Keys(const std::string& file) const {
  const std::string f = file.empty() ? eng::SaveStore::DefaultFile() : file;
  json out = json::object();
  if (!eng::SaveStore::FileExists(f)) return out;
  for (const std::string& key : eng::SaveStore::GetKeys(f)) {
    eng::SaveValue v;
    if (eng::SaveStore::Read(key, f, v)) out[key] = ValueJson(v);
  }
  return out;
}

// Leaves the shop and comes back to it in the same process. Unlike Start it resets neither the
// statics nor the save store, so what they hold is carried into the reloaded shop.
bool Harness::Reload() {
  eng::E().LoadScene("Blank");
  Frames(1);
  // The scene change takes effect in the frame above. If a stop signal kept that frame from
  // running, the old scene is still active and the call fails here.
  if (eng::E().ActiveSceneName() != "Blank") {
    error = "reload: the scene \"Blank\" did not load";
    return false;
  }
  // Nothing here asks for the shop: the "Blank" scene leads back to it by itself, and this waits
  // until that has happened.
  return RunUntilShopLoaded(10.0f);
}
