#pragma once
// The shop's persistence owner: the save format, the load of the whole shop on the scene's first
// frame, the money balance with the only two operations that change it, the progression flags
// and the id lists of saved objects, each with its saver.
#include <array>
#include <limits>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Engine.h"
#include "shop_state/DollarView.h"

namespace eng {
class Text;
class MeshRenderer;
}  // namespace eng

class SaveGameData : public eng::Behaviour<SaveGameData> {
 public:
  static eng::Ref<SaveGameData> SaveGameGlobal;

  // The balance in cents, exact, with no lower bound; saved as "BalanceCents" (decimal text: the
  // store's int is 32 bits) beside the float "Balance" that older files rely on.
  static money::Cents BalanceCents;
  static money::DollarView Balance;  // the same in float dollars
  static int StoreLevel;
  static constexpr int kMaxStoreLevel = std::numeric_limits<int>::max();
  static bool Tutorial;
  static bool shopExpand;
  static bool shopExpandLV2;
  static bool canColor;
  static std::vector<std::string> prefabData;  // stock boxes
  static std::vector<std::string> shelfData;   // placed fixtures
  static std::vector<std::string> bigBoxData;  // unopened furniture boxes
  static eng::Color shopTextColor;
  static eng::Color shopColor;
  static std::vector<std::string> ShelfSlotES3_Temp;
  // Once a session the player is told that the shop is no longer being saved.
  static bool saveFailureShown;
  static inline const std::string kSaveFailedToast = "SAVING FAILED: THE SHOP CANNOT BE SAVED";

  // The files besides the store's default one.
  static inline const std::string kShelfSlotFile = "shelfSlot.es3";
  static inline const std::string kSlotDataFile = "slotData.es3";

  // Wired in the scene.
  eng::ObjRef removeWall;
  eng::ObjRef removeWallLV2;
  eng::ObjRef giveName;
  eng::ObjRef InteractiveBox;                // stock-box template
  std::array<eng::ObjRef, 5> BigBox;         // "Shelf-Single", "Fridge", "Freezer", "SideCashier", "VendingMachine04"
  std::array<eng::ObjRef, 6> PrefabObjects;  // "Shelf - Single", "Shelving - Prefab", "Fridge", "Freezer", "SideCashier", "VendingMachine04"
  std::vector<eng::ObjRef> slots;            // box spawn points
  std::vector<eng::ObjRef> bigBoxSlots;      // furniture-box spawn points
  eng::Ref<eng::Text> ShopName;
  // The shop's recolourable surfaces: every renderer that wears the shop colour.
  std::vector<eng::Ref<eng::MeshRenderer>> ShopMaterial;

  // The load's state.
  bool loadedStuff = false;
  bool newSave = false;  // this scene's load found no "Tutorial": a new game
  std::string toSpawn;
  eng::ObjRef toInstiate;
  eng::ObjRef theObj;

  // Each refuses (logged; nothing changes or is saved; answers false) an amount that is NaN,
  // infinite or beyond 1e12 dollars either way, and a change that would take the balance there.
  // Float amounts are rounded to the cent first.
  static bool AddBalance(float amount);
  static bool DeductBalance(float amount);
  static bool AddBalanceCents(money::Cents amount);
  static bool DeductBalanceCents(money::Cents amount);
  static void SavePrefabList();
  static void SaveShelfList();
  static void SaveBigBoxList();
  static void SaveStoreLevel();
  static void SaveCanColor();
  static void SaveExpand();
  static void SaveExpandLV2();

  // Deletes every key of the file that starts with the object's id. An empty id is refused: a key
  // "containing" it would be every key of the shop; so is any id that is not a GUID, whose keys
  // could start other objects' keys. Returns how many keys went.
  static size_t DeleteKeysOf(const std::string& id, const std::string& file);
  static size_t DeleteKeysOf(const std::string& id);

  void DeactivateWall();

  void Awake() override;
  void Start() override;
  void Update() override;
  // The load runs before every other first-frame hook, so the upgrade buttons and the restored
  // objects see the loaded values.
  int FirstFramePriority() const override { return -1000; }

 private:
  void LoadShop();
  static void LoadBalance();
  void LoadBigBoxes();
  void LoadStockBoxes();
  void LoadFixtures();
  // A list of ids whose saved "myType" picks the template among `types` / `templates`; a
  // restored object stands under one of the spawn points.
  void LoadTypedList(const std::string& listKey, std::vector<std::string>& list, std::span<const char* const> types,
                     std::span<const eng::ObjRef> templates, const char* what, const std::vector<eng::ObjRef>& points,
                     const char* pointWhat);
  static eng::GameObject* PickPoint(const std::vector<eng::ObjRef>& points, const char* what, const eng::GameObject* tmpl);
  static eng::GameObject* SpawnUnder(const eng::GameObject* tmpl, const std::vector<eng::ObjRef>& points, const char* what);
  void WriteBalanceLabel();
  void ReportSaveFailure();
};
