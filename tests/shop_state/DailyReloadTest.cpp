// The next day's scene load: a new scene whose hubs rebind, with the statics keeping their
// saved values.
#include <gtest/gtest.h>

#include "shop_state/GlobalVariables.h"
#include "shop_state/SFXHandler.h"
#include "shop_state/SaveGameData.h"
#include "shop_state/ShopVariable.h"
#include "ShopTestSupport.h"

// Checks what survives when one day's shop scene is replaced by the next. The tests drive a
// Harness: Start loads the shop, Reload stands for the next day, and the asserts then read the
// static hub references, the saved statics and what is on screen. Hub fields start afresh with the
// new scene, while balance, level and upgrades carry over in the statics of SaveGameData. Later
// tests cover the shared sound clips, the waits of the loader scenes, a second hub in one scene,
// and listeners that come and go.
TEST(DailyReload, HubsRebindShopStartsClosedStaticsKeepSavedValues) {
  Harness h(ReturningPlayer());
  ASSERT_TRUE(h.Start()) << h.error;
  // Held as Ref and not as raw pointers, because a Ref tests false once its object is gone; the
  // checks after Reload rely on that.
  eng::Ref<GlobalVariables> oldGlobals = GlobalVariables::GlobalVariablesG;
  eng::Ref<ShopVariable> oldShop = ShopVariable::ShopGlobal;
  eng::Ref<SaveGameData> oldSave = SaveGameData::SaveGameGlobal;
  ASSERT_TRUE(oldGlobals && oldShop && oldSave);

  // These fields get values unlike their start values, so the closed, empty shop seen after Reload
  // must come from new hubs.
  ShopVariable::ShopGlobal->Open = true;
  ShopVariable::ShopGlobal->CurrentPeopleInside = 4;
  ShopVariable::ShopGlobal->currentlyCashierMode = true;
  GlobalVariables::GlobalVariablesG->holdingBox = true;
  SaveGameData::AddBalance(250.0f);
  SaveGameData::StoreLevel = 2;
  SaveGameData::SaveStoreLevel();
  SaveGameData::canColor = true;
  SaveGameData::SaveCanColor();
  SaveGameData::shopExpandLV2 = true;
  SaveGameData::SaveExpandLV2();

  ASSERT_TRUE(h.Reload()) << h.error;
  EXPECT_FALSE(oldGlobals) << "the old day's hub reads null";
  EXPECT_FALSE(oldShop);
  EXPECT_FALSE(oldSave);
  ASSERT_TRUE(GlobalVariables::GlobalVariablesG && ShopVariable::ShopGlobal && SaveGameData::SaveGameGlobal);
  // A hub left over from the old scene would also be non-null; comparing scene ids shows that the
  // statics point into the new one.
  EXPECT_EQ(GlobalVariables::GlobalVariablesG->gameObject()->sceneId(), eng::E().ActiveSceneId());
  EXPECT_EQ(ShopVariable::ShopGlobal->gameObject()->sceneId(), eng::E().ActiveSceneId());
  EXPECT_FALSE(ShopVariable::ShopGlobal->Open);
  EXPECT_EQ(ShopVariable::ShopGlobal->CurrentPeopleInside, 0);
  EXPECT_FALSE(ShopVariable::ShopGlobal->currentlyCashierMode);
  EXPECT_TRUE(ShopVariable::ShopGlobal->CurrentShopItems.empty());
  EXPECT_FALSE(GlobalVariables::GlobalVariablesG->holdingBox);

  EXPECT_EQ(SaveGameData::Balance, 250.0f);
  EXPECT_EQ(SaveGameData::StoreLevel, 2);
  EXPECT_TRUE(SaveGameData::canColor);
  EXPECT_TRUE(SaveGameData::shopExpandLV2);
  // shopExpandLV2 was saved, so removeWallLV2 is hidden; the first expansion was not touched, so
  // removeWall stays.
  EXPECT_FALSE(Shown("removeWallLV2"));
  EXPECT_TRUE(Shown("removeWall"));
  EXPECT_FALSE(Shown("giveName"));
  EXPECT_EQ(LabelText("balanceText"), "250.00$");
  EXPECT_TRUE(h.Errors().empty()) << h.Errors().front();
}

// The clips are synthesised once a process: a new day, or a new run, plays the same ones.
TEST(DailyReload, SceneLoadsShareOneSetOfSoundClips) {
  // Gives an empty list when there is no SFXHandler, so a missing handler fails the size check and
  // is not dereferenced.
  auto clipsOfScene = [] {
    SFXHandler* sfx = eng::E().FindObjectOfType<SFXHandler>();
    return sfx ? sfx->clips : std::vector<eng::ClipPtr>{};
  };
  Harness h(ReturningPlayer());
  ASSERT_TRUE(h.Start()) << h.error;
  const std::vector<eng::ClipPtr> first = clipsOfScene();
  ASSERT_EQ(first.size(), 24u);
  for (const eng::ClipPtr& c : first) EXPECT_FALSE(c->samples.empty()) << c->name;
  ASSERT_TRUE(h.Reload()) << h.error;
  EXPECT_EQ(clipsOfScene(), first);
  ASSERT_TRUE(h.Start()) << h.error;
  EXPECT_EQ(clipsOfScene(), first);
}

TEST(DailyReload, BlankWaitsThreeSecondsStartWaitsOne) {
  // A loader's scene has its first frame one frame after it loads; the shop's first frame comes
  // one frame after the loader's delayed call.
  const double frame = 1.0 / 60.0;
  Harness h;
  ASSERT_TRUE(h.StartFromBeginning()) << h.error;
  // One frame, the one-second delay and one more frame: about 1.0333 s.
  EXPECT_NEAR(eng::E().time.time, frame + 1.0 + frame, 1e-4);
  const double before = eng::E().time.time;
  ASSERT_TRUE(h.Reload());
  // Measured from `before`, since engine time runs on through a reload: three frames plus 3 s,
  // about 3.05 s.
  EXPECT_NEAR(eng::E().time.time - before, frame + frame + 3.0 + frame, 1e-4);
}

TEST(Hubs, SecondHubDoesNotBindButStillResetsItself) {
  Harness h;
  ASSERT_TRUE(h.Start());
  eng::Ref<ShopVariable> first = ShopVariable::ShopGlobal;
  eng::Ref<GlobalVariables> firstG = GlobalVariables::GlobalVariablesG;
  // A second hub arriving from a template copy, as a careless scene edit might add.
  eng::GameObject* tmpl = eng::E().CreateTemplate("ExtraHub");
  ShopVariable* t = tmpl->AddComponent<ShopVariable>();
  tmpl->AddComponent<GlobalVariables>();
  // Set on the template so that the copy would inherit them; the closed, empty copy below then
  // proves that it reset itself.
  t->Open = true;
  t->CurrentPeopleInside = 3;
  eng::GameObject* copy = eng::E().Instantiate(tmpl);
  EXPECT_EQ(ShopVariable::ShopGlobal, first);
  EXPECT_EQ(GlobalVariables::GlobalVariablesG, firstG);
  EXPECT_FALSE(copy->GetComponent<ShopVariable>()->Open);
  EXPECT_EQ(copy->GetComponent<ShopVariable>()->CurrentPeopleInside, 0);
}

namespace {
class ColliderListener : public eng::Behaviour<ColliderListener> {
 public:
  int* on = nullptr;
  int* off = nullptr;
  void OnEnable() override {
    // The lambda reads `on` when the event fires, not when it subscribes, so the test may set the
    // counters after AddComponent but before the first event.
    GlobalVariables::OnActivateColliders.Add(this, [this] { ++*on; });
    GlobalVariables::OnDeactivateColliders.Add(this, [this] { ++*off; });
  }
  void OnDisable() override {
    GlobalVariables::OnActivateColliders.RemoveOwner(this);
    GlobalVariables::OnDeactivateColliders.RemoveOwner(this);
  }
};
}  // namespace

TEST(Hubs, ColliderEventsReachOnlyLiveListeners) {
  Harness h;
  ASSERT_TRUE(h.Start());
  GlobalVariables::ActivateColliders();  // nobody listens: nothing happens
  GlobalVariables::DeactivateColliders();
  EXPECT_TRUE(h.Errors().empty());

  int on = 0, off = 0;
  eng::GameObject* a = eng::E().CreateObject("ShelfA");
  auto* la = a->AddComponent<ColliderListener>();
  la->on = &on;
  la->off = &off;
  GlobalVariables::ActivateColliders();
  EXPECT_EQ(on, 1);
  a->SetActive(false);
  // The inactive shelf dropped both subscriptions in OnDisable, so neither event moves a counter.
  GlobalVariables::ActivateColliders();
  GlobalVariables::DeactivateColliders();
  EXPECT_EQ(on, 1);
  EXPECT_EQ(off, 0);
  a->SetActive(true);
  GlobalVariables::DeactivateColliders();
  EXPECT_EQ(off, 1);
  ASSERT_TRUE(h.Reload());  // the shelf goes with its scene
  GlobalVariables::ActivateColliders();
  EXPECT_EQ(on, 1);
}
