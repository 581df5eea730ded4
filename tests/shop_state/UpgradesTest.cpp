// The upgrade buttons: each upgrade is sold once for whole cents, opens what it opens, and is
// remembered by the next day and the next run.
#include <gtest/gtest.h>

#include <algorithm>

#include "ShopTestSupport.h"
#include "engine/input/TouchInput.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavWorld.h"
#include "engine/physics/PhysicsWorld.h"
#include "shop_state/CheckMyStatus.h"
#include "shop_state/SaveGameData.h"

namespace {

CheckMyStatus* Group(const std::string& what) {
  eng::GameObject* g = eng::E().Find(what + "Group", true);
  return g ? g->GetComponent<CheckMyStatus>() : nullptr;
}

bool CountOf(const std::vector<std::string>& list, const std::string& text, size_t n) {
  return size_t(std::count(list.begin(), list.end(), text)) == n;
}

}  // namespace

// Each upgrade x a price below, equal to and above the balance x owned or not. An owned one is
// refused without charge even through a button left showing from before the load.
TEST(Upgrades, TryBuyTable) {
  Harness h(ReturningPlayer());
  ASSERT_TRUE(h.Start()) << h.error;
  ASSERT_TRUE(h.Press("UpgradesButton")) << h.error;
  h.Frames(1);
  SaveGameData* save = SaveGameData::SaveGameGlobal.get();
  ASSERT_NE(save, nullptr);
  const money::Cents balance = 123456;
  struct Upgrade {
    const std::string& what;
    bool* flag;
    const char* key;
    eng::ObjRef wall;
  };
  const Upgrade upgrades[] = {{CheckMyStatus::kExpand, &SaveGameData::shopExpand, "ShopExpanded", save->removeWall},
                              {CheckMyStatus::kExpandLV2, &SaveGameData::shopExpandLV2, "ShopExpandedLV2",
                               save->removeWallLV2},
                              {CheckMyStatus::kCanColor, &SaveGameData::canColor, "CanColor", {}}};
  for (const Upgrade& u : upgrades) {
    for (const money::Cents price : {balance - 1, balance, balance + 1}) {
      for (const bool owned : {false, true}) {
        SCOPED_TRACE(u.what + " price " + std::to_string(price) + (owned ? " owned" : " not owned"));
        SaveGameData::shopExpand = u.what == CheckMyStatus::kExpandLV2;  // the second needs the first
        SaveGameData::shopExpandLV2 = SaveGameData::canColor = false;
        for (const char* k : {"ShopExpanded", "ShopExpandedLV2", "CanColor"}) eng::SaveStore::DeleteKey(k);
        save->removeWall->SetActive(true);
        save->removeWallLV2->SetActive(true);
        eng::E().Find("BuyExpandLV2", true)->SetActive(false);
        SaveGameData::BalanceCents = balance;
        for (const std::string* w : {&CheckMyStatus::kExpand, &CheckMyStatus::kExpandLV2, &CheckMyStatus::kCanColor})
          Group(*w)->CheckStatus();
        Group(u.what)->myPrice = price;
        *u.flag = owned;  // owned after the buttons were shown: the stale Buy button is pressed
        h.State();
        ASSERT_TRUE(h.Press("Buy" + u.what)) << h.error;
        const nlohmann::json s = h.State();
        const std::vector<std::string> toasts = s["toasts"];
        const bool sold = !owned && price <= balance;
        EXPECT_TRUE(*u.flag == (owned || sold));
        EXPECT_EQ(h.Keys().contains(u.key), sold);
        if (sold) {
          EXPECT_EQ(h.Keys()[u.key], true);
        }
        EXPECT_EQ(SaveGameData::BalanceCents, sold ? balance - price : balance);
        EXPECT_EQ(CountOf(toasts, CheckMyStatus::kUnlocked, 1), sold);
        EXPECT_EQ(CountOf(toasts, "NOT ENOUGH MONEY!", 1), !owned && !sold);
        const auto clips = s["sounds"].get<std::vector<int>>();
        EXPECT_EQ(std::count(clips.begin(), clips.end(), CheckMyStatus::kUnlockClip), sold ? 1 : 0);
        if (u.wall) {
          EXPECT_EQ(u.wall->activeSelf(), !sold);
        }
        EXPECT_EQ(Shown(u.what + "Unlocked"), owned || sold);
        EXPECT_EQ(Shown("Buy" + u.what), !owned && !sold);
        if (u.what == CheckMyStatus::kExpand) {
          EXPECT_EQ(Shown("BuyExpandLV2"), sold || owned);
        }
      }
    }
  }
}

// The second expansion is not for sale before the first, not even by a stray call.
TEST(Upgrades, TheSecondExpansionWaitsForTheFirst) {
  Harness h(ReturningPlayer());
  ASSERT_TRUE(h.Start()) << h.error;
  SaveGameData::BalanceCents = 100'000'000;
  ASSERT_TRUE(h.Press("UpgradesButton")) << h.error;
  h.Frames(1);
  EXPECT_FALSE(Shown("BuyExpandLV2"));
  EXPECT_FALSE(Shown("ExpandLV2Unlocked"));
  Group(CheckMyStatus::kExpandLV2)->TryBuy();
  EXPECT_FALSE(SaveGameData::shopExpandLV2);
  EXPECT_EQ(SaveGameData::BalanceCents, 100'000'000);
}

const glm::vec3 kSideRoom{9.0f, 0.0f, 0.0f};
const glm::vec3 kBackRoom{0.0f, 0.0f, -9.0f};

// A walker standing in the main room, sent to a point of an expansion: true when it gets there.
bool WalksTo(Harness& h, const glm::vec3& goal) {
  h.Wait(1.0f);  // a changed wall rebuilds the nav mesh within 0.5 s
  eng::GameObject* g = eng::E().CreateObject("Walker");
  g->SetLocalPosition({2.0f, 0.0f, 0.0f});
  auto* agent = g->AddComponent<eng::NavMeshAgent>();
  h.Frames(1);
  agent->SetDestination(goal);
  h.Wait(6.0f);
  const bool there = glm::distance(g->position(), goal) < 0.3f;
  eng::E().Destroy(g);
  h.Frames(1);
  return there;
}

// Two days and two runs: the first expansion opens its wall for good and puts the second on sale
// on every later day (the buttons read the loaded flags); a walker gets into the new room only
// once the wall is open.
TEST(Upgrades, TheExpansionIsRememberedAndItsFloorIsWalkable) {
  Harness h(ReturningPlayer());
  ASSERT_TRUE(h.Start()) << h.error;
  ASSERT_TRUE(eng::NavWorld::Get().HasMesh());
  EXPECT_FALSE(WalksTo(h, kSideRoom));
  // Both expansions' floor is the shop's buildable floor, where the placement ghost snaps.
  for (const glm::vec3& at : {kSideRoom, kBackRoom}) {
    eng::RaycastHit hit;
    ASSERT_TRUE(eng::PhysicsWorld::Get().Raycast(at + glm::vec3(0, 1, 0), {0, -1, 0}, hit, 2.0f));
    EXPECT_EQ(hit.layer, 7);
  }
  SaveGameData::AddBalanceCents(1'000'000);
  ASSERT_TRUE(h.Press("UpgradesButton")) << h.error;
  ASSERT_TRUE(h.Press("BuyExpand")) << h.error;
  EXPECT_EQ(h.State()["upgrades"]["wallShown"], false);
  EXPECT_TRUE(WalksTo(h, kSideRoom));

  ASSERT_TRUE(h.Reload()) << h.error;
  EXPECT_EQ(h.State()["upgrades"]["wallShown"], false);
  EXPECT_EQ(h.State()["upgrades"]["wallLV2Shown"], true);
  EXPECT_TRUE(WalksTo(h, kSideRoom));
  ASSERT_TRUE(h.Press("UpgradesButton")) << h.error;
  h.Frames(1);
  EXPECT_TRUE(Shown("ExpandUnlocked"));
  EXPECT_FALSE(Shown("BuyExpand"));

  // The next run: the second expansion is still for sale, and sold once.
  ASSERT_TRUE(h.Start()) << h.error;
  EXPECT_TRUE(SaveGameData::shopExpand);
  EXPECT_FALSE(WalksTo(h, kBackRoom));
  ASSERT_TRUE(h.Press("UpgradesButton")) << h.error;
  h.Frames(1);
  const money::Cents before = SaveGameData::BalanceCents;
  ASSERT_TRUE(h.Press("BuyExpandLV2")) << h.error;
  EXPECT_EQ(SaveGameData::BalanceCents, before - Group(CheckMyStatus::kExpandLV2)->myPrice);
  EXPECT_FALSE(Shown("BuyExpandLV2"));
  EXPECT_FALSE(h.Press("BuyExpandLV2"));
  EXPECT_TRUE(WalksTo(h, kBackRoom));
  ASSERT_TRUE(h.Reload()) << h.error;
  const nlohmann::json u = h.State()["upgrades"];
  EXPECT_EQ(u["wallShown"], false);
  EXPECT_EQ(u["wallLV2Shown"], false);
  EXPECT_TRUE(WalksTo(h, kBackRoom));
  EXPECT_TRUE(h.Errors().empty()) << h.Errors().front();
}

// Colouring: the panel recolours the walls live, hides what it covers and brings back exactly
// that, and the colour is applied by later loads only once colouring is owned.
TEST(Upgrades, TheColourPanelRestoresWhatItHidAndTheColourIsKept) {
  Harness h(ReturningPlayer());
  ASSERT_TRUE(h.Start()) << h.error;
  SaveGameData::AddBalanceCents(1'000'000);
  ASSERT_TRUE(h.Press("UpgradesButton")) << h.error;
  EXPECT_FALSE(Shown("ColorButton"));
  ASSERT_TRUE(h.Press("BuyCanColor")) << h.error;
  ASSERT_TRUE(Shown("ComputerUI") == false);
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    ASSERT_TRUE(h.Press("ColorButton")) << h.error;
    EXPECT_FALSE(Shown("HUD"));
    EXPECT_FALSE(eng::TouchInput::Get().controlsShown);
    ASSERT_TRUE(h.Slide("RedSlider", 0.25f * float(round + 1))) << h.error;
    ASSERT_TRUE(h.Slide("BlueSlider", 0.1f)) << h.error;
    ASSERT_TRUE(h.Press("CloseColor")) << h.error;
    EXPECT_TRUE(Shown("HUD"));
    EXPECT_TRUE(eng::TouchInput::Get().controlsShown);
    EXPECT_TRUE(Shown("UpgradesPanel"));
    EXPECT_FALSE(Shown("ComputerUI")) << "it was hidden before";
    const eng::Color saved = eng::SaveStore::LoadOr<eng::Color>("ShopColor", {});
    EXPECT_NEAR(saved.r, 0.25f * float(round + 1), 0.02f);
    EXPECT_NEAR(saved.b, 0.1f, 0.02f);
    EXPECT_EQ(saved.a, 1.0f);
  }
  const eng::Color chosen = eng::SaveStore::LoadOr<eng::Color>("ShopColor", {});
  ASSERT_TRUE(h.Reload()) << h.error;
  EXPECT_EQ(h.State()["upgrades"]["color"][0], FloatJson(chosen.r));

  // Torn down with the panel open: nothing to restore into a dying scene, and the next day starts
  // with its HUD.
  ASSERT_TRUE(h.Press("UpgradesButton")) << h.error;
  ASSERT_TRUE(h.Press("ColorButton")) << h.error;
  ASSERT_TRUE(h.Reload()) << h.error;
  EXPECT_TRUE(Shown("HUD"));
  EXPECT_TRUE(h.Errors().empty()) << h.Errors().front();
}

TEST(Upgrades, ASavedColourWithoutColouringIsNotApplied) {
  Harness h(ReturningPlayer());
  WriteSave(h.saveDir(), [] { eng::SaveStore::Save("ShopColor", eng::Color{0.1f, 0.2f, 0.3f, 1.0f}); });
  ASSERT_TRUE(h.Start()) << h.error;
  EXPECT_EQ(h.State()["upgrades"]["color"][0], FloatJson(0.93f));
  eng::SaveStore::Save("CanColor", true);
  ASSERT_TRUE(h.Reload()) << h.error;
  EXPECT_EQ(h.State()["upgrades"]["color"][0], FloatJson(0.1f));
}
